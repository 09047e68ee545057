#pragma once

#include <QString>
#include <vector>

namespace partsmgr {

// The drive list of the main window on Linux: the places a user keeps files on, in place of
// drive letters.

// One mounted file system as the system reports it.
struct Mount {
    QString rootPath;
    QString fileSystemType;
    QString name; // the volume label, or empty
};

// One entry of the list: its text and the folder that choosing it shows.
struct DriveEntry {
    QString text;
    QString path;
};

// The home folder first, then "/", then every other mount that holds a user's files
// (disks, removable media, network shares), by path; mounts of the system's own (proc,
// sysfs, tmpfs, ..., anything under /proc, /sys, /dev, /run but /run/media, /boot, /snap)
// are left out.
std::vector<DriveEntry> DriveList(const std::vector<Mount>& mounts, const QString& home);

// The entry whose folder holds `folder` most closely, or -1.
int DriveIndexOf(const std::vector<DriveEntry>& drives, const QString& folder);

// The folder mounts of this system now.
std::vector<Mount> MountedVolumes();

} // namespace partsmgr
