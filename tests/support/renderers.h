#pragma once

#include <QDir>
#include <QFile>
#include <QMap>

#include <csignal>
#include <unistd.h>

/// Kills the processes that run this program's web pages, as the system does to one that takes too much memory.
/// Returns how many it killed.
inline int killPageRenderers()
{
    QMap<pid_t, pid_t> parents;
    QMap<pid_t, QByteArray> commands;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isProcess = false;
        const pid_t pid = entry.toInt(&isProcess);
        if (!isProcess)
            continue;
        if (QFile stat("/proc/" + entry + "/stat"); stat.open(QIODevice::ReadOnly))
            parents[pid] = stat.readAll().split(')').last().split(' ').value(2).toInt();
        if (QFile command("/proc/" + entry + "/cmdline"); command.open(QIODevice::ReadOnly))
            commands[pid] = command.readAll();
    }
    const auto isOurs = [&](pid_t pid) {
        for (int depth = 0; pid > 1 && depth < 8; ++depth)
            if ((pid = parents.value(pid)) == getpid())
                return true;
        return false;
    };
    // A renderer is forked by the engine's zygote without a new command line of its own.
    const auto isRenderer = [&](pid_t pid) {
        return commands.value(pid).contains("--type=renderer") ||
               (commands.value(pid).contains("--type=zygote") &&
                commands.value(parents.value(pid)).contains("--type=zygote"));
    };
    int killed = 0;
    for (auto process = commands.cbegin(); process != commands.cend(); ++process)
        if (isRenderer(process.key()) && isOurs(process.key()))
            killed += ::kill(process.key(), SIGKILL) == 0;
    return killed;
}

#include <QQuickItem>
#include <QUrl>

/// Makes the engine crash the process that runs the page shown in this item, as one that runs out of memory does.
inline bool crashPageIn(QQuickItem* item)
{
    for (QQuickItem* child : item->findChildren<QQuickItem*>())
        if (QByteArray(child->metaObject()->className()).contains("WebEngineView"))
            return child->setProperty("url", QUrl("chrome://crash"));
    return false;
}
