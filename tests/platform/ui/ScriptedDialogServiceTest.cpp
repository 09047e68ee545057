/*
 * Puts a scripted dialog service in the place of the real one, so that code asking through
 * Dialogs() gets queued answers and opens no window. SetDialogService takes ownership and hands
 * back the former service, which is put back at the end; the raw pointer is used only until then.
 */
#include "platform/ui/ScriptedDialogService.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace platform;

TEST(ScriptedDialogServiceTest, AnswersFromTheQueueAndRecordsWhatWasShown) {
    auto* scripted = new ScriptedDialogService;
    auto previous = SetDialogService(std::unique_ptr<DialogService>(scripted));
    scripted->Queue(MsgAnswer::Yes);
    scripted->Queue(FileDialogAnswer{"/tmp/a.kzt", 6});

    EXPECT_EQ(Dialogs().Message(nullptr, "保存しますか？", "", MsgButtons::YesNoCancel, MsgIcon::Question),
              MsgAnswer::Yes);
    const auto file = Dialogs().SaveFile(nullptr, {"名前を付けて保存", {}, 0, {}, {}});
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->path, "/tmp/a.kzt");
    // Unscripted questions get the answer that changes nothing.
    EXPECT_EQ(Dialogs().Message(nullptr, "q", "T", MsgButtons::YesNoCancel, MsgIcon::None),
              MsgAnswer::Cancel);
    EXPECT_EQ(Dialogs().Message(nullptr, "q", "T", MsgButtons::YesNo, MsgIcon::None), MsgAnswer::No);
    EXPECT_FALSE(Dialogs().OpenFile(nullptr, {}).has_value());

    // Calls without a queued answer are recorded too, hence five. The empty title of the first is
    // recorded as the application's name.
    ASSERT_EQ(scripted->shown().size(), 5u);
    EXPECT_EQ(scripted->shown()[0].text, "保存しますか？");
    EXPECT_EQ(scripted->shown()[0].title, QCoreApplication::applicationName());
    EXPECT_EQ(scripted->shown()[1].kind, "save");
    SetDialogService(std::move(previous));
}
