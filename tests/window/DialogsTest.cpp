#include "window/GameDialogs.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

constexpr int kTypeColumn = 2;  // of the dialog's file list

// Runs one of the game's file dialogs and, once it shows, `whileOpen` on it; a
// dialog still open after that is cancelled. Gives the dialog's answer.
QString RunDialog(const std::function<QString()>& run, const std::function<void(QFileDialog&)>& whileOpen)
{
    QTimer::singleShot(0, [&whileOpen] {
        QFileDialog* dialog = nullptr;
        (void)QTest::qWaitFor([&dialog] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog != nullptr;
        });
        if (dialog == nullptr) {
            return;
        }
        whileOpen(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    return run();
}

// Types a name into the dialog and presses Return, as a player would.
void TypeName(QFileDialog& dialog, const QString& name)
{
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit != nullptr);
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Every file below `folder`, as paths relative to it.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(folder).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

}  // namespace

// The test runs with HOME and the configuration folder in a folder of its own
// (see main).
class DialogsTest : public QObject {
    Q_OBJECT

public:
    explicit DialogsTest(QString home) : home_(std::move(home)) {}

private slots:
    void noSettingsAreReadOrWritten();
    void quotedNamesAreTakenAsTyped_data();
    void quotedNamesAreTakenAsTyped();
    void fileTypesComeFromNamesOnly();

private:
    QString home_;
    QTemporaryDir folder_;
};

void DialogsTest::noSettingsAreReadOrWritten()
{
    // Settings as Qt's file dialogs leave them: the folders visited.
    const QString visited = home_ + QStringLiteral("/visited");
    QVERIFY(QDir().mkpath(visited));
    const QByteArray url = "file://" + visited.toUtf8();
    const QByteArray settings = "[FileDialog]\nhistory=" + url + "\nlastVisited=" + url +
                                "\nqtVersion=" QT_VERSION_STR "\nsidebarWidth=90\nviewMode=Detail\n";
    WriteFile(home_ + QStringLiteral("/.config/QtProject.conf"), settings);
    const QStringList filesBefore = FilesBelow(home_);

    QtGameDialogs dialogs;
    std::optional<QStringList> history;
    RunDialog([&dialogs] { return dialogs.SaveFileName(); },
              [&history](QFileDialog& dialog) { history = dialog.history(); });
    QVERIFY(history.has_value());
    QVERIFY2(!history->contains(visited), "the dialog read its history from the settings file");
    RunDialog([&dialogs] { return dialogs.OpenFileName(); }, [](QFileDialog&) {});

    QCOMPARE(FilesBelow(home_), filesBefore);
    QFile kept(home_ + QStringLiteral("/.config/QtProject.conf"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), settings);
}

void DialogsTest::quotedNamesAreTakenAsTyped_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("typed");

    QTest::newRow("save, quoted word") << true << QStringLiteral(R"(my "d" game.sav)");
    QTest::newRow("open, apostrophe and quotes") << false << QStringLiteral(R"(quote's "double")");
    QTest::newRow("save, a lone quote") << true << QStringLiteral(R"(a "quote.sav)");
    QTest::newRow("save, plain name") << true << QStringLiteral("plain.sav");
}

void DialogsTest::quotedNamesAreTakenAsTyped()
{
    QFETCH(bool, save);
    QFETCH(QString, typed);
    // Files named like the quoted words, which Qt's own reading would pick.
    for (const char* name : {"d", "double", "quote.sav"}) {
        WriteFile(folder_.filePath(QString::fromLatin1(name)), "unrelated");
    }
    const QString path = folder_.filePath(typed);

    QtGameDialogs dialogs;
    const auto run = [&dialogs, save] { return save ? dialogs.SaveFileName() : dialogs.OpenFileName(); };
    QCOMPARE(RunDialog(run, [&path](QFileDialog& dialog) { TypeName(dialog, path); }), path);
    // The next run offers the same name, and accepting it gives it again.
    QCOMPARE(RunDialog(run, [](QFileDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }), path);
}

void DialogsTest::fileTypesComeFromNamesOnly()
{
    // Two files without an extension: only their contents tell them apart.
    QTemporaryDir folder;
    const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    WriteFile(folder.filePath(QStringLiteral("picture")), pngSignature + QByteArray(64, '\0'));
    WriteFile(folder.filePath(QStringLiteral("notes")), "Plain words of text.\n");

    QtGameDialogs dialogs;
    QStringList types;
    RunDialog([&dialogs] { return dialogs.OpenFileName(); },
              [&folder, &types](QFileDialog& dialog) {
                  auto* model = dialog.findChild<QFileSystemModel*>();
                  if (model == nullptr) {
                      return;
                  }
                  dialog.setDirectory(folder.path());
                  const auto typeOf = [model, &folder](const char* name) {
                      const QString path = folder.filePath(QString::fromLatin1(name));
                      return model->data(model->index(path, kTypeColumn)).toString();
                  };
                  (void)QTest::qWaitFor(
                      [&typeOf] { return !typeOf("picture").isEmpty() && !typeOf("notes").isEmpty(); });
                  types << typeOf("picture") << typeOf("notes");
              });
    QCOMPARE(types.size(), 2);
    QVERIFY(!types[0].isEmpty());
    QCOMPARE(types[0], types[1]);
}

int main(int argc, char** argv)
{
    // Before the application, so Qt finds its settings in the test's own folder.
    QTemporaryDir home;
    if (!home.isValid() || !QDir(home.path()).mkpath(QStringLiteral(".config"))) {
        return 1;
    }
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QApplication app(argc, argv);
    DialogsTest test(home.path());
    return QTest::qExec(&test, argc, argv);
}

#include "DialogsTest.moc"
