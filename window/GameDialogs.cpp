#include "window/GameDialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

QString RunFileDialog(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    dialog.selectFile(chosen);
    return chosen;
}

}  // namespace

QtGameDialogs::QtGameDialogs()
    : saveDialog_(std::make_unique<QFileDialog>()), openDialog_(std::make_unique<QFileDialog>())
{
    // Default dialogs: no filter, no default suffix, no title of our own. Saving
    // replaces a file without asking; opening takes any name, even a missing
    // file, which the load then reports.
    saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
    saveDialog_->setFileMode(QFileDialog::AnyFile);
    saveDialog_->setOption(QFileDialog::DontConfirmOverwrite);
    openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
    openDialog_->setFileMode(QFileDialog::AnyFile);
    for (QFileDialog* dialog : {saveDialog_.get(), openDialog_.get()}) {
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setOption(QFileDialog::ReadOnly, false);
    }
}

QtGameDialogs::~QtGameDialogs() = default;

void QtGameDialogs::Announce(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.exec();
}

QString QtGameDialogs::SaveFileName()
{
    return RunFileDialog(*saveDialog_);
}

QString QtGameDialogs::OpenFileName()
{
    return RunFileDialog(*openDialog_);
}
