#include "FileErrorText.h"

QString fileErrorText(const FileError& error) {
    using enum FileErrorReason;
    switch (error.reason) {
        case NoWritePermission:
            return QStringLiteral("没有写入权限");
        case ReadOnlyFileSystem:
            return QStringLiteral("所在的文件系统是只读的");
        case WriteProtectedDisk:
            return QStringLiteral("所在的磁盘有写保护");
        case IsAFolder:
            return QStringLiteral("该位置是一个文件夹");
        case DiskFull:
            return QStringLiteral("磁盘空间不足");
        case QuotaUsedUp:
            return QStringLiteral("磁盘配额已用完");
        case FolderMissing:
            return QStringLiteral("所在的文件夹不存在");
        case NetworkLocationMissing:
            return QStringLiteral("找不到所在的网络位置");
        case FileTooLarge:
            return QStringLiteral("文件已达到允许的最大大小");
        case InputOutput:
            return QStringLiteral("读写磁盘时发生输入输出错误");
        case DeviceNotReady:
            return QStringLiteral("所在的设备未就绪");
        case TooManyFilesInProgram:
            return QStringLiteral("本程序打开的文件过多");
        case TooManyFilesInSystem:
            return QStringLiteral("系统打开的文件过多");
        case PathTooLong:
            return QStringLiteral("文件路径过长");
        case InvalidName:
            return QStringLiteral("文件名或路径中有系统不允许的字符");
        case SymbolicLinkLoop:
            return QStringLiteral("路径中的符号链接过多，可能形成了循环");
        case RunningAsProgram:
            return QStringLiteral("该文件正作为程序运行");
        case Interrupted:
            return QStringLiteral("操作被中断");
        case NoSuchDevice:
            return QStringLiteral("该位置对应的设备不存在");
        case HeldByAnotherProgram:
            return QStringLiteral("文件暂时被其他程序占用，请稍后再试");
        case Busy:
            return QStringLiteral("文件正忙");
        case OutOfMemory:
            return QStringLiteral("内存不足");
        case CannotLock:
            return QStringLiteral("无法锁定文件");
        case StaleNetworkFile:
            return QStringLiteral("网络上的文件已失效，请重新打开所在的文件夹");
        case NetworkTimeout:
            return QStringLiteral("访问网络上的文件超时");
        case NotSupported:
            return QStringLiteral("所在的文件系统不支持此操作");
        case AlreadyExists:
            return QStringLiteral("文件已存在");
        case NotARegularFile:
            return QStringLiteral("该位置不是普通文件");
        case DanglingSymbolicLink:
            return QStringLiteral("该位置是一个指向不存在位置的符号链接");
        case NotEncodable:
            return QStringLiteral("内容无法以GBK编码写入");
        case KeepsChanging:
            return QStringLiteral("该文件在保存时不断被删除或替换");
        case NoReadPermission:
            return QStringLiteral("没有读取权限");
        case NotResponding:
            return QStringLiteral("磁盘没有及时响应");
        case FolderNotMade:
            return QStringLiteral("无法创建文件夹");
        case None:
        case Unnamed:
            break;
    }
    return QStringLiteral("系统错误（错误号 %1）").arg(error.number);
}

QString fileErrorText(int error) { return fileErrorText(systemFileError(error)); }

QString folderNotMadeText(const QString& folder) {
    return QStringLiteral("无法创建文件夹“%1”").arg(folder);
}
