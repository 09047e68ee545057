/*
 * Checks how mounted file systems become the list of drives offered to the user, and which entry a
 * folder falls under. Both tests pass mounts in by hand, so the results do not depend on the
 * machine.
 */
#include "partsmgr/DriveList.h"

#include <gtest/gtest.h>

using partsmgr::DriveEntry;
using partsmgr::Mount;

namespace {

std::vector<QString> Paths(const std::vector<DriveEntry>& drives) {
    std::vector<QString> paths;
    for (const DriveEntry& drive : drives) {
        paths.push_back(drive.path);
    }
    return paths;
}

TEST(DriveList, HomeRootAndTheMountsOfUserFilesOnly) {
    const std::vector<Mount> mounts = {
        {"/", "overlay", ""},
        {"/proc", "proc", ""},
        {"/sys/fs/cgroup", "cgroup2", ""},
        {"/dev/shm", "tmpfs", ""},
        {"/run/user/1000", "tmpfs", ""},
        {"/boot/efi", "vfat", ""},
        {"/snap/core/1", "squashfs", ""},
        {"/run/media/ann/CAMERA", "vfat", "CAMERA"},
        {"/media/ann/USB STICK", "exfat", "USB STICK"},
        {"/mnt/share", "nfs4", ""},
        {"/home", "ext4", ""},
        {"/home", "ext4", ""},
    };
    // Home comes first and "/" second, then the remaining mounts ordered by path. The doubled
    // "/home" appears once, and system mounts such as /proc and /boot/efi are dropped.
    const std::vector<DriveEntry> drives = partsmgr::DriveList(mounts, "/home/ann");
    EXPECT_EQ(Paths(drives), (std::vector<QString>{"/home/ann", "/", "/home", "/media/ann/USB STICK",
                                                   "/mnt/share", "/run/media/ann/CAMERA"}));
    EXPECT_EQ(drives[0].text, QStringLiteral("ホーム (/home/ann)"));
    EXPECT_EQ(drives[3].text, QStringLiteral("USB STICK (/media/ann/USB STICK)"));
    // Without a label the last part of the path names the drive.
    EXPECT_EQ(drives[4].text, QStringLiteral("share (/mnt/share)"));
}

TEST(DriveList, AFolderBelongsToTheClosestEntry) {
    // Gives home at 0, "/" at 1 although no such mount is passed, and the stick at 2.
    const std::vector<DriveEntry> drives = partsmgr::DriveList({{"/media/usb", "vfat", ""}}, "/home/ann");
    EXPECT_EQ(partsmgr::DriveIndexOf(drives, "/home/ann/parts"), 0);
    EXPECT_EQ(partsmgr::DriveIndexOf(drives, "/home/annex"), 1) << "a name that only begins like home";
    EXPECT_EQ(partsmgr::DriveIndexOf(drives, "/media/usb"), 2);
    EXPECT_EQ(partsmgr::DriveIndexOf(drives, "/opt"), 1);
    // With no entries there is not even "/" to fall back on.
    EXPECT_EQ(partsmgr::DriveIndexOf({}, "/opt"), -1);
}

} // namespace
