#include "platform/ErrorBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QString>

namespace {

// A message box that puts itself in the middle of its screen rather than over its
// parent, wherever the window system would have placed it.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // settles the box's final size first
        const QRect frame(QPoint(0, 0), frameGeometry().size());
        move(screen()->geometry().center() - frame.center());
    }
};

}  // namespace

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const QString& message, QWidget* parent)
{
    CentredMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                          ErrorBoxText(message), QMessageBox::NoButton, parent);
    // File names and whatever else a message quotes are shown as they stand,
    // never read as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QCoreApplication::translate("ErrorBox", "OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

void MessageBoxes::ShowError(const QString& message)
{
    ShowErrorBox(message);
}

void MessageBoxes::Announce(const QString& text, std::function<void()> closed)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                                QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] { closed(); });
    box->show();
}
