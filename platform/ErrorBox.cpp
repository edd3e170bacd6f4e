#include "platform/ErrorBox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QString>

#include <utility>

namespace {

ErrorBoxHandler& InstalledHandler()
{
    static ErrorBoxHandler handler;
    return handler;
}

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
    const QString text = ErrorBoxText(message);
    if (const ErrorBoxHandler& handler = InstalledHandler()) {
        handler(text);
        return;
    }
    CentredMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                          QMessageBox::NoButton, parent);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

ScopedErrorBoxHandler::ScopedErrorBoxHandler(ErrorBoxHandler handler)
    : previous_(std::exchange(InstalledHandler(), std::move(handler)))
{
}

ScopedErrorBoxHandler::~ScopedErrorBoxHandler()
{
    InstalledHandler() = std::move(previous_);
}
