/*
 * Builds the list of places a user can browse from and finds the entry a folder belongs to.
 * MountedVolumes asks the system, while DriveList works on whatever mounts it is given and filters
 * out system ones.
 */
#include "partsmgr/DriveList.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace partsmgr {

namespace {

// Compares whole path components: "/media/a" holds "/media/a/b" but not "/media/ab". The root
// already ends in a slash and gets no second one.
bool IsUnder(const QString& path, const QString& folder) {
    return path == folder ||
           path.startsWith(folder == QLatin1String("/") ? folder : folder + QLatin1Char('/'));
}

// Checks the file system type first, then the mount path, so a disk of an ordinary type mounted at
// /boot is left out as well.
bool HoldsUserFiles(const Mount& mount) {
    static const QStringList kSystemTypes = {
        QStringLiteral("proc"),       QStringLiteral("sysfs"),       QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),     QStringLiteral("tmpfs"),       QStringLiteral("ramfs"),
        QStringLiteral("cgroup"),     QStringLiteral("cgroup2"),     QStringLiteral("securityfs"),
        QStringLiteral("pstore"),     QStringLiteral("debugfs"),     QStringLiteral("tracefs"),
        QStringLiteral("mqueue"),     QStringLiteral("hugetlbfs"),   QStringLiteral("configfs"),
        QStringLiteral("fusectl"),    QStringLiteral("binfmt_misc"), QStringLiteral("autofs"),
        QStringLiteral("bpf"),        QStringLiteral("efivarfs"),    QStringLiteral("nsfs"),
        QStringLiteral("rpc_pipefs"), QStringLiteral("squashfs"),    QStringLiteral("overlay")};
    if (kSystemTypes.contains(mount.fileSystemType)) {
        return false;
    }
    for (const char* system : {"/proc", "/sys", "/dev", "/boot", "/snap"}) {
        if (IsUnder(mount.rootPath, QString::fromLatin1(system))) {
            return false;
        }
    }
    // /run is refused except for /run/media, where desktop systems mount removable drives.
    return !IsUnder(mount.rootPath, QStringLiteral("/run")) ||
           IsUnder(mount.rootPath, QStringLiteral("/run/media"));
}

// An unnamed volume takes the last part of its path: "/mnt/disk" becomes "disk (/mnt/disk)".
QString VolumeText(const Mount& mount) {
    const QString name = mount.name.isEmpty() ? QFileInfo(mount.rootPath).fileName() : mount.name;
    return name.isEmpty() ? mount.rootPath : QStringLiteral("%1 (%2)").arg(name, mount.rootPath);
}

} // namespace

// Home, if given, and the root come first in fixed order; the other mounts follow sorted by path.
std::vector<DriveEntry> DriveList(const std::vector<Mount>& mounts, const QString& home) {
    std::vector<DriveEntry> drives;
    if (!home.isEmpty()) {
        drives.push_back({QStringLiteral("ホーム (%1)").arg(home), home});
    }
    drives.push_back({QStringLiteral("/"), QStringLiteral("/")});
    std::vector<Mount> others;
    for (const Mount& mount : mounts) {
        if (mount.rootPath != QLatin1String("/") && mount.rootPath != home && HoldsUserFiles(mount)) {
            others.push_back(mount);
        }
    }
    std::sort(others.begin(), others.end(),
              [](const Mount& a, const Mount& b) { return a.rootPath < b.rootPath; });
    for (const Mount& mount : others) {
        // Sorting put equal paths side by side, so comparing with the last entry is enough to drop
        // duplicates.
        if (drives.back().path != mount.rootPath) {
            drives.push_back({VolumeText(mount), mount.rootPath});
        }
    }
    return drives;
}

// The longest matching path wins: with "/" and "/mnt/disk" listed, "/mnt/disk/parts" gives the
// second. Returns -1 if no entry holds the folder.
int DriveIndexOf(const std::vector<DriveEntry>& drives, const QString& folder) {
    int best = -1;
    for (size_t i = 0; i < drives.size(); ++i) {
        if (IsUnder(folder, drives[i].path) &&
            (best < 0 || drives[i].path.size() > drives[static_cast<size_t>(best)].path.size())) {
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::vector<Mount> MountedVolumes() {
    std::vector<Mount> mounts;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Files mounted over files (as containers do for /etc/hosts) are no folders to show.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir()) {
            mounts.push_back(
                {volume.rootPath(), QString::fromLatin1(volume.fileSystemType()), volume.name()});
        }
    }
    return mounts;
}

} // namespace partsmgr
