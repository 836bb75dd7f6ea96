// SPDX-License-Identifier: MIT
#include "pictures/program_folder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <filesystem>
#include <system_error>

namespace {
// The executable's folder as the system names it, byte for byte; empty if the system does not
// say.
QByteArray system_folder_name()
{
    std::error_code failure;
    const std::filesystem::path executable
        = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure)
        return {};
    return QByteArray::fromStdString(executable.parent_path().native());
}

QString find_program_folder()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QByteArray system_name = system_folder_name();
    const bool named = system_name.isEmpty()
        ? !folder.isEmpty() && QFileInfo(folder).isAbsolute() && QFileInfo(folder).isDir()
        : QFile::encodeName(folder) == system_name;
    if (named)
        return folder;

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString shown = utf8(system_name);
    if (utf8.hasError())
        qWarning().noquote() << "The program's folder" << shown
                             << "has a name that is not valid UTF-8: no picture will be read";
    else
        qWarning().noquote() << "Cannot tell the program's folder (Qt names it" << folder
                             << "): no picture will be read";
    return {};
}
}

QString program_folder()
{
    static const QString folder = find_program_folder();
    return folder;
}
