#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>

// The persisted properties of one control in its host's stored layout. Keys match
// without regard to case, every read names its default, and a value equal to its
// default is not written. Booleans are stored as -1 (true) and 0 (false).
class PropertyBag {
public:
    PropertyBag() = default;
    explicit PropertyBag(const QVariantMap& stored) : m_values(stored) {}

    bool readBool(const QString& key, bool fallback) const;
    std::int32_t readInt(const QString& key, std::int32_t fallback) const;
    std::uint32_t readColor(const QString& key, std::uint32_t fallback) const;
    float readFloat(const QString& key, float fallback) const;
    QString readString(const QString& key, const QString& fallback) const;

    void writeBool(const QString& key, bool value, bool fallback);
    void writeInt(const QString& key, std::int32_t value, std::int32_t fallback);
    void writeColor(const QString& key, std::uint32_t value, std::uint32_t fallback);
    void writeFloat(const QString& key, float value, float fallback);
    void writeString(const QString& key, const QString& value, const QString& fallback);

    // What is stored, under the keys as they were written.
    const QVariantMap& values() const { return m_values; }

private:
    QVariant find(const QString& key) const;
    void write(const QString& key, const QVariant& value);

    QVariantMap m_values;
};
