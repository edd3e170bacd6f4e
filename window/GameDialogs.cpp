#include "window/GameDialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

// Default dialogs: no filter, no default suffix, no title of our own. Saving
// replaces a file without asking; opening takes any name, even a missing file,
// which the load then reports.
std::unique_ptr<QFileDialog> MakeFileDialog(QFileDialog::AcceptMode mode)
{
    auto dialog = std::make_unique<QFileDialog>();
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    return dialog;
}

// The dialog is made at its first use: each holds a file system watcher and
// threads that the game does not need until then.
QString RunFileDialog(std::unique_ptr<QFileDialog>& dialog, QFileDialog::AcceptMode mode)
{
    if (!dialog) {
        dialog = MakeFileDialog(mode);
    }
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    const QString chosen = dialog->selectedFiles().constFirst();
    dialog->selectFile(chosen);
    return chosen;
}

}  // namespace

QtGameDialogs::QtGameDialogs() = default;

QtGameDialogs::~QtGameDialogs() = default;

void QtGameDialogs::Announce(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.exec();
}

QString QtGameDialogs::SaveFileName()
{
    return RunFileDialog(saveDialog_, QFileDialog::AcceptSave);
}

QString QtGameDialogs::OpenFileName()
{
    return RunFileDialog(openDialog_, QFileDialog::AcceptOpen);
}
