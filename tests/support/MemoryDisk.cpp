#include "MemoryDisk.h"

#include <QDir>
#include <algorithm>

namespace {

struct Place {
    QString folder;
    QString name;
};

// A relative path without a slash is in the folder ".", as for the system.
Place placeOf(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return {QStringLiteral("."), clean};
    return {slash == 0 ? QStringLiteral("/") : clean.left(slash), clean.mid(slash + 1)};
}

QString pathOf(const QString& folder, const QString& name) {
    if (folder == QLatin1String(".")) return name;
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Only bytes that extend the flushed ones can be torn: a file cut back since its flush
// keeps what was flushed.
QByteArray bytesAfterPowerCut(const MemoryInode& inode, Tear tear) {
    QByteArray bytes = inode.flushed;
    const qsizetype unflushed = inode.written.size() - inode.flushed.size();
    if (tear == Tear::LastWrite && unflushed > 0 && inode.written.startsWith(inode.flushed)) {
        bytes += inode.written.mid(inode.flushed.size(), std::max<qsizetype>(unflushed / 2, 1));
    }
    return bytes;
}

}  // namespace

MemoryDisk::Folder* MemoryDisk::folderOf(const QString& folder) {
    const auto found = m_folders.find(QDir::cleanPath(folder));
    return found == m_folders.end() ? nullptr : &found->second;
}

const MemoryDisk::Folder* MemoryDisk::folderOf(const QString& folder) const {
    const auto found = m_folders.find(QDir::cleanPath(folder));
    return found == m_folders.end() ? nullptr : &found->second;
}

std::shared_ptr<MemoryInode> MemoryDisk::find(const QString& path) const {
    const Place place = placeOf(path);
    const Folder* folder = folderOf(place.folder);
    if (!folder) return nullptr;
    const auto entry = folder->current.find(place.name);
    return entry == folder->current.end() ? nullptr : entry->second;
}

FileError MemoryDisk::create(const QString& path, std::shared_ptr<MemoryInode>& inode) {
    const Place place = placeOf(path);
    Folder* folder = folderOf(place.folder);
    if (!folder) return {FileErrorReason::FolderMissing};
    if (folder->current.contains(place.name)) return {FileErrorReason::AlreadyExists};
    inode = std::make_shared<MemoryInode>();
    inode->number = ++m_lastNumber;
    folder->current[place.name] = inode;
    return {};
}

FileError MemoryDisk::remove(const QString& path) {
    const Place place = placeOf(path);
    Folder* folder = folderOf(place.folder);
    if (!folder || folder->current.erase(place.name) == 0) return {FileErrorReason::FolderMissing};
    return {};
}

FileError MemoryDisk::rename(const QString& from, const QString& to) {
    const Place source = placeOf(from);
    const Place target = placeOf(to);
    Folder* sourceFolder = folderOf(source.folder);
    Folder* targetFolder = folderOf(target.folder);
    if (!sourceFolder || !targetFolder || !sourceFolder->current.contains(source.name)) {
        return {FileErrorReason::FolderMissing};
    }
    if (targetFolder->current.contains(target.name)) return {FileErrorReason::AlreadyExists};
    auto entry = sourceFolder->current.extract(source.name);
    entry.key() = target.name;
    targetFolder->current.insert(std::move(entry));
    return {};
}

FileError MemoryDisk::flushFolder(const QString& folder) {
    Folder* flushed = folderOf(folder);
    if (!flushed) return {FileErrorReason::FolderMissing};
    flushed->durable = flushed->current;
    return {};
}

void MemoryDisk::flushEntriesOf(const QString& path, const MemoryInode& inode) {
    Folder* folder = folderOf(placeOf(path).folder);
    if (!folder) return;
    std::erase_if(folder->durable,
                  [&inode](const auto& entry) { return entry.second.get() == &inode; });
    for (const auto& [name, file] : folder->current) {
        if (file.get() == &inode) folder->durable[name] = file;
    }
}

void MemoryDisk::makeFolder(const QString& folder) {
    for (QString made = QDir::cleanPath(folder);; made = placeOf(made).folder) {
        m_folders.try_emplace(made);
        if (placeOf(made).folder == made) return;
    }
}

QStringList MemoryDisk::namesIn(const QString& folder, const QString& suffix) const {
    QStringList names;
    const Folder* listed = folderOf(folder);
    if (!listed) return names;
    for (const auto& entry : listed->current) {
        if (entry.first.endsWith(suffix)) names << entry.first;
    }
    return names;
}

void MemoryDisk::put(const QString& path, const QByteArray& bytes) {
    const Place place = placeOf(path);
    makeFolder(place.folder);
    auto inode = std::make_shared<MemoryInode>();
    inode->number = ++m_lastNumber;
    inode->written = bytes;
    inode->flushed = bytes;
    Folder& folder = *folderOf(place.folder);
    folder.current[place.name] = inode;
    folder.durable[place.name] = inode;
}

QStringList MemoryDisk::paths() const {
    QStringList paths;
    for (const auto& [path, folder] : m_folders) {
        for (const auto& entry : folder.current) paths << pathOf(path, entry.first);
    }
    paths.sort();
    return paths;
}

MemoryDisk MemoryDisk::afterKill() const { return restarted(std::nullopt); }

MemoryDisk MemoryDisk::afterPowerCut(Tear tear) const { return restarted(tear); }

// A file named by several entries, as one renamed to another folder may be until both
// folders are flushed, stays one file.
MemoryDisk MemoryDisk::restarted(std::optional<Tear> powerCut) const {
    MemoryDisk next;
    next.m_lastNumber = m_lastNumber;
    std::map<const MemoryInode*, std::shared_ptr<MemoryInode>> copies;
    const auto copyOf = [&copies, powerCut](const std::shared_ptr<MemoryInode>& inode) {
        std::shared_ptr<MemoryInode>& copy = copies[inode.get()];
        if (copy) return copy;
        copy = std::make_shared<MemoryInode>();
        copy->number = inode->number;
        if (powerCut) {
            copy->written = bytesAfterPowerCut(*inode, *powerCut);
            copy->flushed = copy->written;
        } else {
            copy->written = inode->written;
            copy->flushed = inode->flushed;
        }
        return copy;
    };
    for (const auto& [path, folder] : m_folders) {
        Folder& kept = next.m_folders[path];
        for (const auto& [name, inode] : folder.durable) kept.durable[name] = copyOf(inode);
        if (powerCut) {
            kept.current = kept.durable;
            continue;
        }
        for (const auto& [name, inode] : folder.current) kept.current[name] = copyOf(inode);
    }
    return next;
}
