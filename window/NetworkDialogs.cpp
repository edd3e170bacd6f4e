#include "window/NetworkDialogs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kCodeDigits = 4;

// Every text these dialogs show may hold what a player typed or the system
// named: it is never read as rich text.
QLabel* PlainLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

QPushButton* CancelButton(QDialog& dialog, QDialogButtonBox& buttons)
{
    QPushButton* cancel = buttons.addButton(QCoreApplication::translate("NetworkDialogs", "Annuler"),
                                            QDialogButtonBox::RejectRole);
    cancel->setAutoDefault(false);
    QObject::connect(&buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return cancel;
}

}  // namespace

HostBox::HostBox(QWidget* parent, quint16 port)
    : QDialog(parent), port_(new QSpinBox(this)), addresses_(PlainLabel(this, QStringLiteral("addresses"))),
      code_(new QLineEdit(this)), status_(PlainLabel(this, QStringLiteral("status")))
{
    setWindowTitle(tr("Héberger une partie en réseau"));
    port_->setObjectName(QStringLiteral("port"));
    port_->setRange(0, 65535);
    port_->setValue(port);
    port_->installEventFilter(this);
    code_->setObjectName(QStringLiteral("code"));
    code_->setReadOnly(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Port :"), port_);
    form->addRow(tr("Adresses de cet ordinateur :"), addresses_);
    form->addRow(tr("Code :"), code_);
    auto* buttons = new QDialogButtonBox(this);
    CancelButton(*this, *buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(status_);
    layout->addWidget(buttons);
    setTabOrder(port_, code_);
    port_->setFocus();
}

void HostBox::ShowListening(quint16 port, const QString& code, const QStringList& addresses)
{
    port_->setValue(port);
    addresses_->setText(addresses.join(u'\n'));
    code_->setText(code);
    code_->selectAll();
    if (QClipboard* clipboard = QGuiApplication::clipboard(); clipboard->supportsSelection()) {
        clipboard->setText(code, QClipboard::Selection);
    }
    status_->setText(tr("En attente d'un adversaire…"));
}

void HostBox::ShowProblem(const QString& text)
{
    code_->clear();
    status_->setText(text);
    port_->setFocus();
    port_->selectAll();
}

void HostBox::ShowNotice(const QString& text)
{
    status_->setText(text);
}

void HostBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        port_->interpretText();
        emit ListenRequested(static_cast<quint16>(port_->value()));
        return;
    }
    QDialog::keyPressEvent(event);
}

bool HostBox::eventFilter(QObject* watched, QEvent* event)
{
    // The port has the focus, yet Ctrl+C is for the code.
    if (watched == port_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopyCode();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HostBox::CopyCode() const
{
    if (!code_->text().isEmpty()) {
        QGuiApplication::clipboard()->setText(code_->text());
    }
}

JoinDialog::JoinDialog(QWidget* parent)
    : QDialog(parent), address_(new QLineEdit(this)), code_(new QLineEdit(this)),
      status_(PlainLabel(this, QStringLiteral("status"))), join_(nullptr)
{
    setWindowTitle(tr("Rejoindre une partie en réseau"));
    address_->setObjectName(QStringLiteral("address"));
    code_->setObjectName(QStringLiteral("code"));
    code_->setMaxLength(kCodeDigits);
    code_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), code_));

    auto* form = new QFormLayout;
    form->addRow(tr("Adresse :"), address_);
    form->addRow(tr("Code :"), code_);
    auto* buttons = new QDialogButtonBox(this);
    join_ = buttons->addButton(tr("Rejoindre"), QDialogButtonBox::AcceptRole);
    join_->setDefault(true);
    CancelButton(*this, *buttons);
    connect(join_, &QPushButton::clicked, this, &JoinDialog::Join);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(status_);
    layout->addWidget(buttons);
    setTabOrder(address_, code_);
    address_->setFocus();
}

void JoinDialog::ShowConnecting(bool connecting)
{
    status_->setText(connecting ? tr("Connexion…") : QString());
    join_->setEnabled(!connecting);
}

void JoinDialog::Join()
{
    if (join_->isEnabled()) {
        emit JoinRequested(address_->text().trimmed(), code_->text());
    }
}
