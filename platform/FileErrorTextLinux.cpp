#include <cerrno>

#include "FileErrorText.h"

QString fileErrorText(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return QStringLiteral("没有写入权限");
        case EROFS:
            return QStringLiteral("所在的文件系统是只读的");
        case EISDIR:
            return QStringLiteral("该位置是一个文件夹");
        case ENOSPC:
            return QStringLiteral("磁盘空间不足");
        case EDQUOT:
            return QStringLiteral("磁盘配额已用完");
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("所在的文件夹不存在");
        case EFBIG:
            return QStringLiteral("文件已达到允许的最大大小");
        case EIO:
            return QStringLiteral("读写磁盘时发生输入输出错误");
        case EMFILE:
            return QStringLiteral("本程序打开的文件过多");
        case ENFILE:
            return QStringLiteral("系统打开的文件过多");
        case ENAMETOOLONG:
            return QStringLiteral("文件路径过长");
        case ELOOP:
            return QStringLiteral("路径中的符号链接过多，可能形成了循环");
        case ETXTBSY:
            return QStringLiteral("该文件正作为程序运行");
        case EINTR:
            return QStringLiteral("操作被中断");
        case ENXIO:
        case ENODEV:
            return QStringLiteral("该位置对应的设备不存在");
        // EWOULDBLOCK is the same number on Linux.
        case EAGAIN:
            return QStringLiteral("文件暂时被其他程序占用，请稍后再试");
        case EBUSY:
            return QStringLiteral("文件正忙");
        case ENOMEM:
            return QStringLiteral("内存不足");
        case ENOLCK:
        case EDEADLK:
            return QStringLiteral("无法锁定文件");
        case ESTALE:
            return QStringLiteral("网络上的文件已失效，请重新打开所在的文件夹");
        case ETIMEDOUT:
            return QStringLiteral("访问网络上的文件超时");
        case EOPNOTSUPP:
        case EINVAL:
            return QStringLiteral("所在的文件系统不支持此操作");
        case EEXIST:
            return QStringLiteral("文件已存在");
        default:
            return QStringLiteral("系统错误（错误号 %1）").arg(error);
    }
}
