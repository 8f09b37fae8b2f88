// Qt message boxes and file dialogs behind the toolkit's services.

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>

#include "tests/platform/qt/qt_fixture.h"
#include "tests/support/temp_folder.h"

namespace {
// Returns the first visible top-level widget of type D, or null. The posted steps use it to find
// the box or dialog that a blocking call has opened.
template <class D>
D* openDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<D*>(w); d && d->isVisible()) return d;
    return nullptr;
}
}  // namespace

// msgBox blocks inside the Qt box, and the step posted beforehand runs there. The step records
// what the box shows, then clicks Yes. The flags give two buttons, a question icon and the second
// button, No, as default.
TEST_F(QtTest, MessageBoxShowsTheModelsBoxAndReturnsTheChosenButton) {
    QString title, text;
    QStringList buttons;
    QString defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    platform::EventLoop::instance().post([&] {
        QMessageBox* box = openDialog<QMessageBox>();
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        defaultButton = box->defaultButton()->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QMessageBox::tr("&Yes")) b->click();
    });
    const int answer =
        ui::msgBox("Are you sure that you want to exit?",
                   ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, "Korvane_MBX-440");
    EXPECT_EQ(answer, ui::vbYes);
    EXPECT_EQ(title, "Korvane_MBX-440");
    EXPECT_EQ(text, "Are you sure that you want to exit?");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons.size(), 2);
    EXPECT_EQ(defaultButton, QMessageBox::tr("&No"));
}

// An answer queued beforehand is returned without a Qt box.
TEST_F(QtTest, ScriptedAnswersTakePrecedenceOverTheQtBox) {
    ui::headless().answer(ui::vbRetry);
    EXPECT_EQ(ui::msgBox("failed", ui::vbAbortRetryIgnore + ui::vbCritical, "fMain"), ui::vbRetry);
    // An answer that arrives while the Qt box is open closes it.
    platform::EventLoop::instance().post([] { ui::headless().answer(ui::vbIgnore); });
    // The answer is posted to arrive while the box is already open.
    EXPECT_EQ(ui::msgBox("failed", ui::vbAbortRetryIgnore + ui::vbCritical, "fMain"), ui::vbIgnore);
    EXPECT_EQ(openDialog<QMessageBox>(), nullptr);
}

// Each "description|pattern" pair of the filter becomes one name filter made from its description
// alone. The chosen name "report" gains the default extension ".txt".
TEST_F(QtTest, FileDialogTakesTitleFilterFolderAndReturnsTheChoice) {
    const test_support::TempFolder folder("qt_files");
    const auto& dir = folder.path();
    QString title, directory;
    QStringList filters;
    platform::EventLoop::instance().post([&] {
        auto* d = openDialog<QFileDialog>();
        ASSERT_NE(d, nullptr);
        title = d->windowTitle();
        directory = d->directory().absolutePath();
        filters = d->nameFilters();
        d->selectFile(QString::fromStdString((dir / "report").string()));
        // accept is called through the meta-object, as the dialog's OK would.
        QMetaObject::invokeMethod(d, "accept");
    });
    ui::FileDialogRequest r;
    r.kind = ui::FileDialogKind::Save;
    r.title = "Save Log As";
    r.filter = "Text (*.txt)|*.txt|All files (*.*)|*.*";
    r.initDir = dir.string();
    r.defaultExt = ".txt";
    r.flags = ui::cdlOFNHideReadOnly;
    ui::FileDialogResult result = ui::showFileDialog(r);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.fileName, (dir / "report.txt").string());
    EXPECT_EQ(title, "Save Log As");
    EXPECT_EQ(directory.toStdString(), dir.string());
    EXPECT_EQ(filters, (QStringList{"Text (*.txt)", "All files (*.*)"}));

    // Rejecting the dialog returns a result marked cancelled.
    platform::EventLoop::instance().post([] { openDialog<QFileDialog>()->reject(); });
    EXPECT_TRUE(ui::showFileDialog(r).cancelled);
}
