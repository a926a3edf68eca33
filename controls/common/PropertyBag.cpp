#include "PropertyBag.h"

QVariant PropertyBag::find(const QString& key) const {
    for (auto entry = m_values.constBegin(); entry != m_values.constEnd(); ++entry) {
        if (entry.key().compare(key, Qt::CaseInsensitive) == 0) return entry.value();
    }
    return {};
}

void PropertyBag::write(const QString& key, const QVariant& value) {
    for (auto entry = m_values.begin(); entry != m_values.end();) {
        entry = entry.key().compare(key, Qt::CaseInsensitive) == 0 ? m_values.erase(entry)
                                                                   : std::next(entry);
    }
    if (value.isValid()) m_values.insert(key, value);
}

bool PropertyBag::readBool(const QString& key, bool fallback) const {
    const QVariant value = find(key);
    return value.isValid() ? value.toBool() : fallback;
}

std::int32_t PropertyBag::readInt(const QString& key, std::int32_t fallback) const {
    const QVariant value = find(key);
    bool ok = false;
    const auto number = static_cast<std::int32_t>(value.toLongLong(&ok));
    return ok ? number : fallback;
}

// Colour values span the whole 32 bits (system colours have the top bit set), so they
// are read as unsigned whether they were stored signed or not.
std::uint32_t PropertyBag::readColor(const QString& key, std::uint32_t fallback) const {
    const QVariant value = find(key);
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    return ok ? static_cast<std::uint32_t>(number) : fallback;
}

float PropertyBag::readFloat(const QString& key, float fallback) const {
    const QVariant value = find(key);
    bool ok = false;
    const float number = value.toFloat(&ok);
    return ok ? number : fallback;
}

QString PropertyBag::readString(const QString& key, const QString& fallback) const {
    const QVariant value = find(key);
    return value.isValid() ? value.toString() : fallback;
}

void PropertyBag::writeBool(const QString& key, bool value, bool fallback) {
    write(key, value == fallback ? QVariant() : QVariant(value ? -1 : 0));
}

void PropertyBag::writeInt(const QString& key, std::int32_t value, std::int32_t fallback) {
    write(key, value == fallback ? QVariant() : QVariant(value));
}

void PropertyBag::writeColor(const QString& key, std::uint32_t value, std::uint32_t fallback) {
    write(key, value == fallback ? QVariant() : QVariant(qlonglong{value}));
}

void PropertyBag::writeFloat(const QString& key, float value, float fallback) {
    write(key, value == fallback ? QVariant() : QVariant(value));
}

void PropertyBag::writeString(const QString& key, const QString& value, const QString& fallback) {
    write(key, value == fallback ? QVariant() : QVariant(value));
}
