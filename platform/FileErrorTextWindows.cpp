#include <windows.h>

#include "FileErrorText.h"

// The error numbers are Windows' own (GetLastError).
QString fileErrorText(int error) {
    switch (static_cast<DWORD>(error)) {
        case ERROR_ACCESS_DENIED:
            return QStringLiteral("没有写入权限");
        case ERROR_WRITE_PROTECT:
            return QStringLiteral("所在的磁盘有写保护");
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return QStringLiteral("磁盘空间不足");
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_DIRECTORY:
            return QStringLiteral("所在的文件夹不存在");
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return QStringLiteral("找不到所在的网络位置");
        case ERROR_FILE_TOO_LARGE:
            return QStringLiteral("文件已达到允许的最大大小");
        case ERROR_CRC:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_IO_DEVICE:
            return QStringLiteral("读写磁盘时发生输入输出错误");
        case ERROR_NOT_READY:
            return QStringLiteral("所在的设备未就绪");
        case ERROR_TOO_MANY_OPEN_FILES:
            return QStringLiteral("本程序打开的文件过多");
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_BUFFER_OVERFLOW:
            return QStringLiteral("文件路径过长");
        case ERROR_INVALID_NAME:
            return QStringLiteral("文件名或路径中有系统不允许的字符");
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return QStringLiteral("文件暂时被其他程序占用，请稍后再试");
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return QStringLiteral("内存不足");
        case ERROR_NETNAME_DELETED:
        case ERROR_UNEXP_NET_ERR:
            return QStringLiteral("网络上的文件已失效，请重新打开所在的文件夹");
        case ERROR_SEM_TIMEOUT:
            return QStringLiteral("访问网络上的文件超时");
        case ERROR_NOT_SUPPORTED:
        case ERROR_INVALID_FUNCTION:
            return QStringLiteral("所在的文件系统不支持此操作");
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return QStringLiteral("文件已存在");
        case ERROR_OPERATION_ABORTED:
            return QStringLiteral("操作被中断");
        default:
            return QStringLiteral("系统错误（错误号 %1）").arg(error);
    }
}
