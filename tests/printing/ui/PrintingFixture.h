/*
 * Gives print tests a session of their own with a fresh temporary program folder, and lets a test
 * change environment variables for a while. SetUp points the session at the folder and swaps in
 * scripted dialogs; TearDown swaps the former service back. WriteLayouts and ReadLayouts use the
 * same file path, so a test can arrange layouts before the code under test runs and look at them
 * afterwards.
 */
#pragma once

#include "../PrintingValues.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/system/TextFile.h"
#include "platform/ui/ScriptedDialogService.h"
#include "printing/PrintLayoutFile.h"
#include "printing/ui/Printermodule.h"
#include "support/ArrangedModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

namespace printing {

// Environment variables set (or, given no value, unset) for a scope, then put back.
class EnvironmentScope {
public:
    EnvironmentScope(std::initializer_list<std::pair<const char*, QString>> values) {
        for (const auto& [name, value] : values) {
            saved_.emplace_back(name, qgetenv(name));
            // The old value is saved first, since this line overwrites it. An empty value counts
            // as none and unsets the variable.
            value.isEmpty() ? qunsetenv(name) : qputenv(name, QFile::encodeName(value));
        }
    }
    ~EnvironmentScope() {
        for (const auto& [name, value] : saved_) {
            // qgetenv gives a null array for an unset variable but an empty, non-null one for a
            // variable set to nothing, so isNull tells the two apart where isEmpty would not.
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        }
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    // Keeps the name pointers, not copies of the text, so the names must outlive the scope, as
    // string literals do.
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

// A program folder of its own, scripted dialogs, and an empty module state for each test.
class PrintingFixture : public ::testing::Test {
protected:
    frame::PelmoraSession session;
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        Arrange(session).Document.AppPath = folder.path();
        dialogs = new platform::ScriptedDialogService;
        // Ownership goes to the dialog service here; `dialogs` stays a plain pointer for scripting
        // and reading, to be used only until TearDown.
        previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
    }
    void TearDown() override { platform::SetDialogService(std::move(previous)); }

    QString LayoutsPath() const { return folder.filePath(QStringLiteral("PRTSET.DFT")); }

    // One line per layout, unnamed ones included.
    void WriteLayouts(const std::vector<PrintLayout>& layouts) {
        QStringList lines;
        for (const PrintLayout& layout : layouts) {
            lines << LayoutLine(layout);
        }
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(platform::WriteShiftJisLines(LayoutsPath(), lines).ok());
    }

    std::vector<PrintLayout> ReadLayouts() const {
        PrintLayoutTable table;
        ReadLayoutFile(LayoutsPath(), table);
        // Layouts count from 1, so element 0 is skipped: with a count of 2, elements 1 and 2 are
        // returned.
        return {table.PrintLayouts.begin() + 1, table.PrintLayouts.begin() + 1 + table.PrintLayoutCount};
    }

    // The texts of the messages shown so far.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& shown : dialogs->shown()) {
            if (shown.kind == QStringLiteral("message")) {
                texts << shown.text;
            }
        }
        return texts;
    }

    static PrintLayout Layout(const QString& name, int rows = 2, int cols = 2) {
        return {name, "10", "5", "0", "0", "3", "3", QString::number(rows), QString::number(cols)};
    }

    QTemporaryDir folder;
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
};

} // namespace printing
