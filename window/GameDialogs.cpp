#include "window/GameDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QSettings>

namespace {

// Icons and types told from names alone. The default provider reads a file to
// guess its type, and reading a special file such as /proc/kmsg never returns.
class NameOnlyIconProvider final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile()) {
            return QFileIconProvider::type(info);
        }
        return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension).comment();
    }
};

// Qt's dialog reads typed text holding a double quote as a list of quoted names
// and would pick one of them: `my "d" game.sav` would mean `d`. Such a name is
// taken here as it stands, quotes and all.
class FileDialog final : public QFileDialog {
public:
    // The file accepted, once the dialog has closed with one.
    QString ChosenFile() const { return chosen_.isEmpty() ? selectedFiles().value(0) : chosen_; }

    void accept() override
    {
        const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = edit != nullptr ? edit->text() : QString();
        if (!typed.contains(u'"')) {
            QFileDialog::accept();
            return;
        }
        const QString path = directory().absoluteFilePath(typed);
        if (QFileInfo(path).isDir()) {
            setDirectory(path);
            selectFile(QString());
            return;
        }
        chosen_ = path;
        // Past QFileDialog::accept on purpose: it would read the quotes again.
        QDialog::accept();  // NOLINT(bugprone-parent-virtual-call)
    }

private:
    QString chosen_;
};

// A default dialog: no filter, no default suffix, no title of our own. Saving
// replaces a file without asking; opening takes any name, even a missing file,
// which the load then reports. Each run gets a dialog of its own, offered the
// name last chosen: a dialog kept between runs would keep its file-name
// completion popup over the game after closing.
QString RunFileDialog(QFileDialog::AcceptMode mode, QString& lastChosen)
{
    NameOnlyIconProvider icons;
    FileDialog dialog;
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!lastChosen.isEmpty()) {
        dialog.selectFile(lastChosen);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenFile().isEmpty()) {
        return {};
    }
    lastChosen = dialog.ChosenFile();
    return lastChosen;
}

}  // namespace

QtGameDialogs::QtGameDialogs()
{
    // Qt's file dialogs keep their history, folder and layout in a "QtProject"
    // settings file. The game keeps no settings: every settings path leads
    // below a file, where no folder can be made, so none is read or written.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, QStringLiteral("/dev/null"));
        }
    }
}

QString QtGameDialogs::SaveFileName()
{
    return RunFileDialog(QFileDialog::AcceptSave, lastSaved_);
}

QString QtGameDialogs::OpenFileName()
{
    return RunFileDialog(QFileDialog::AcceptOpen, lastOpened_);
}
