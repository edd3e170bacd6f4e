#include "window/GameDialogs.h"

#include <QFileDialog>

namespace {

// A default dialog: no filter, no default suffix, no title of our own. Saving
// replaces a file without asking; opening takes any name, even a missing file,
// which the load then reports. Each run gets a dialog of its own, offered the
// name last chosen: a dialog kept between runs would keep its file-name
// completion popup over the game after closing.
QString RunFileDialog(QFileDialog::AcceptMode mode, QString& lastChosen)
{
    QFileDialog dialog;
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!lastChosen.isEmpty()) {
        dialog.selectFile(lastChosen);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    lastChosen = dialog.selectedFiles().constFirst();
    return lastChosen;
}

}  // namespace

QString QtGameDialogs::SaveFileName()
{
    return RunFileDialog(QFileDialog::AcceptSave, lastSaved_);
}

QString QtGameDialogs::OpenFileName()
{
    return RunFileDialog(QFileDialog::AcceptOpen, lastOpened_);
}
