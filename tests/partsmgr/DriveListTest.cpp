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
        {"/", "overlay", "overlay", ""},
        {"/proc", "proc", "proc", ""},
        {"/sys/fs/cgroup", "cgroup2", "cgroup2", ""},
        {"/dev/shm", "shm", "tmpfs", ""},
        {"/run/user/1000", "tmpfs", "tmpfs", ""},
        {"/boot/efi", "/dev/sda1", "vfat", ""},
        {"/snap/core/1", "/dev/loop0", "squashfs", ""},
        {"/run/media/ann/CAMERA", "/dev/sdc1", "vfat", "CAMERA"},
        {"/media/ann/USB STICK", "/dev/sdb1", "exfat", "USB STICK"},
        {"/mnt/share", "server:/share", "nfs4", ""},
        {"/home", "/dev/sda3", "ext4", ""},
        {"/home", "/dev/sda3", "ext4", ""},
    };
    const std::vector<DriveEntry> drives = partsmgr::DriveList(mounts, "/home/ann");
    EXPECT_EQ(Paths(drives), (std::vector<QString>{"/home/ann", "/", "/home", "/media/ann/USB STICK",
                                                   "/mnt/share", "/run/media/ann/CAMERA"}));
    EXPECT_EQ(drives[0].text, QStringLiteral("ホーム (/home/ann)"));
    EXPECT_EQ(drives[3].text, QStringLiteral("USB STICK (/media/ann/USB STICK)"));
    EXPECT_EQ(drives[4].text, QStringLiteral("share (/mnt/share)"));
}

TEST(DriveList, AFolderBelongsToTheClosestEntry) {
    const std::vector<DriveEntry> drives =
        partsmgr::DriveList({{"/media/usb", "/dev/sdb1", "vfat", ""}}, "/home/ann");
    EXPECT_EQ(partsmgr::DriveIndexOf(drives, "/home/ann/parts"), 0);
    EXPECT_EQ(partsmgr::DriveIndexOf(drives, "/home/annex"), 1) << "a name that only begins like home";
    EXPECT_EQ(partsmgr::DriveIndexOf(drives, "/media/usb"), 2);
    EXPECT_EQ(partsmgr::DriveIndexOf(drives, "/opt"), 1);
    EXPECT_EQ(partsmgr::DriveIndexOf({}, "/opt"), -1);
}

} // namespace
