// "Aide": the rules window, with the game's own pictures, and the about box.
#include "window/HelpWindows.h"

#include "pawns/DevicePicture.h"
#include "pawns/KeyedWidget.h"
#include "platform/PictureFile.h"
#include "window/GameMenu.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

// Size in logical pixels, only at opening: the window can be resized and its text scrolls.
constexpr QSize kRulesSize(620, 640);
// The rules text says in words that the countdown starts at 20, so this picture and that sentence
// have to change together.
constexpr int kCountdownShown = 20;
// As the board shows the countdown (CaptionLabel).
constexpr int kCountdownPixelSize = 33;
// In logical pixels; MagnetsPicture multiplies it by the ratio, so at ratio 2 the gap is 32 device
// pixels.
constexpr int kMagnetGap = 16;

// The game's pictures are drawn on a see-through colour: their own (that of
// their bottom-left pixel) or the window's key. Here they stand on the page.
QImage OnPage(const QImage& picture)
{
    // One 32-bit format whatever the file's own, so that the loop below can read each pixel as a
    // QRgb and has an alpha channel to clear.
    QImage page = picture.convertToFormat(QImage::Format_ARGB32);
    // A null picture has height 0, and the corner read below would then ask for row -1.
    if (page.isNull()) {
        return page;
    }
    // Copied before the loop starts, since the loop clears this very pixel along with the others
    // of its colour.
    const QRgb own = page.pixel(0, page.height() - 1);
    for (int y = 0; y < page.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            // Alpha is forced to opaque on the pixel and on the key alike, so that the comparison
            // rests on red, green and blue only.
            const QRgb colour = line[x] | 0xff000000u;
            if (colour == own || colour == (KeyedWidget::kColourKey | 0xff000000u)) {
                // Zero is fully transparent, which lets the page's background through. The match
                // is exact: a shade one step away from the key stays as it is.
                line[x] = 0;
            }
        }
    }
    return page;
}

// One of the game's pictures at the window's ratio; null when it does not read.
QImage GamePicture(const char* name, int ratio)
{
    const std::filesystem::path path = GamePicturePath(name);
    const PictureFile picture = LoadBitmapPicture(path);
    // Callers get a null image instead of an error, so a missing picture does not keep the rules
    // window from opening.
    if (!picture.ok()) {
        return {};
    }
    // The colours are cleared on the picture already made for this ratio, pixel by pixel, before
    // the ratio is set on the result.
    QImage shown = OnPage(DevicePicture(picture.image, path, ratio));
    // Tells Qt that the pixels are device pixels: an image 400 pixels wide at ratio 2 takes 200
    // units on the page.
    shown.setDevicePixelRatio(ratio);
    return shown;
}

// The top magnet with the tornado's countdown beside it, as the board shows them.
QImage CountdownPicture(int ratio)
{
    const QImage magnet = GamePicture("images/Hmagnet.bmp", ratio);
    if (magnet.isNull()) {
        return {};
    }
    // Logical size, because the painter below also works in logical units once the target image
    // has its ratio.
    const QSize size = magnet.deviceIndependentSize().toSize();
    // The number gets a box twice as wide as the magnet is high. A magnet of 100 by 40 at ratio 2
    // gives a logical size of 180 by 40, so 360 by 80 device pixels are allocated.
    QImage both(QSize(size.width() + size.height() * 2, size.height()) * ratio, QImage::Format_ARGB32);
    both.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised pixels; whatever is not painted over has to be cleared
    // first.
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawImage(QPoint(0, 0), magnet);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // A logical size too: at ratio 2 the digits are drawn 66 device pixels high in font size, in
    // step with the magnet.
    font.setPixelSize(kCountdownPixelSize);
    painter.setFont(font);
    painter.setPen(QColor(0, 255, 0));
    painter.drawText(QRect(size.width(), 0, size.height() * 2, size.height()), Qt::AlignCenter,
                     QString::number(kCountdownShown));
    return both;
}

// The name has to be one that AddPictures registers, as the address built here is looked up among
// the document's resources.
QString Image(const char* name)
{
    return QStringLiteral("<p align=\"center\"><img src=\"talvor4:%1\"></p>").arg(QLatin1StringView(name));
}

// Heading and text go in as HTML, unescaped, so markup in a translation takes effect. The pictures
// come between the heading and the paragraph, and none are needed.
QString Section(const QString& heading, const QString& text, const QString& pictures = {})
{
    // One call with three arguments replaces the markers in a single pass, so a percent sign and
    // digit inside the text would not be taken for a marker.
    return QStringLiteral("<h3>%1</h3>%2<p>%3</p>").arg(heading, pictures, text);
}

// Unlike Section, this escapes both cells: a key name or a menu text may hold characters such as &
// or < that HTML would read as markup.
QString KeyRow(const QString& keys, const QString& action)
{
    return QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
        .arg(keys.toHtmlEscaped(), action.toHtmlEscaped());
}

// Native text gives the names the platform's own menus use, so the table matches what the player
// sees there.
QString KeyName(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}

}  // namespace

// The rules, a page that scrolls: not modal, closed with Escape.
class RulesWindow final : public QTextBrowser {
    Q_OBJECT

public:
    RulesWindow(QWidget& parent, const GameMenu& menu) : QTextBrowser(&parent)
    {
        // A widget with a parent is normally drawn inside it. This flag makes it a separate window
        // while the parent still owns it.
        setWindowFlag(Qt::Window);
        // Closing deletes the window, which empties the QPointer in HelpWindows; the next request
        // builds a new page with the current shortcuts and screen ratio.
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("RulesWindow"));
        setWindowTitle(tr("Règles du jeu"));
        setOpenLinks(false);
        resize(kRulesSize);
        // The pictures are registered before setHtml, so the page finds them when it is laid out.
        // The ratio is rounded to a whole number of at least 1: 1.25 gives 1 and 1.5 gives 2.
        AddPictures(std::max(1, qRound(parent.devicePixelRatio())));
        setHtml(Page(menu));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Escape with a modifier, like any other key, goes on to QTextBrowser, which keeps its
        // scrolling and copying keys.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            // With WA_DeleteOnClose the deletion waits for the event loop, so returning from this
            // handler afterwards is sound.
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }

private:
    void AddPictures(int ratio)
    {
        // The first of each pair is the name Page passes to Image. A name changed on one side only
        // leaves the page without that picture.
        const std::pair<const char*, QImage> pictures[] = {
            {"board", GamePicture("images/Plateau.bmp", ratio)},
            {"magnets", MagnetsPicture(ratio)},
            {"bi", GamePicture("images/Pion bi.bmp", ratio)},
            {"tornado", CountdownPicture(ratio)},
        };
        for (const auto& [name, image] : pictures) {
            // The address must equal the one Image writes, scheme included. The document keeps the
            // image, so the local array may go.
            document()->addResource(QTextDocument::ImageResource,
                                    QUrl(QStringLiteral("talvor4:") + QLatin1StringView(name)), image);
        }
    }

    // The four magnets where they stand around the board: the left one, the
    // top one over the bottom one, the right one.
    static QImage MagnetsPicture(int ratio)
    {
        // The sizes used from here on are width() and height(), which count device pixels whatever
        // ratio the images carry.
        const QImage top = GamePicture("images/Hmagnet.bmp", ratio);
        const QImage left = GamePicture("images/Gmagnet.bmp", ratio);
        const QImage bottom = GamePicture("images/Bmagnet.bmp", ratio);
        const QImage right = GamePicture("images/Dmagnet.bmp", ratio);
        const int gap = kMagnetGap * ratio;
        const int middle = left.width() + gap;
        // The tallest of the three columns. With side magnets of 40 by 200 and top and bottom ones
        // of 200 by 40 at ratio 1, the middle column needs 40 + 16 + 40 = 96, so the height is
        // 200.
        const int height = std::max({left.height(), right.height(), top.height() + gap + bottom.height()});
        QImage all(middle + std::max(top.width(), bottom.width()) + gap + right.width(), height,
                   QImage::Format_ARGB32);
        all.fill(Qt::transparent);
        QPainter painter(&all);
        // The image is taken by value, so resetting its ratio leaves the caller's own unchanged.
        // With its ratio kept, Qt would draw it smaller than the device size used for the layout.
        const auto draw = [&painter](int x, int y, QImage image) {
            image.setDevicePixelRatio(1);  // placed in device pixels
            painter.drawImage(QPoint(x, y), image);
        };
        // Left and right are centred vertically, top and bottom are flush with the edges. With the
        // sizes above, the middle column starts at x = 56, the bottom magnet at y = 160 and the
        // right one at x = 272, in a picture 312 wide.
        draw(0, (height - left.height()) / 2, left);
        draw(middle, 0, top);
        draw(middle, height - bottom.height(), bottom);
        draw(all.width() - right.width(), (height - right.height()) / 2, right);
        // Painting ends before the ratio is set, as all positions above count on a ratio of 1.
        painter.end();
        all.setDevicePixelRatio(ratio);
        return all;
    }

    // The first rows name keys that the window handles itself in its key events and so are written
    // out here; the menu's rows are read from its actions.
    static QString Keys(const GameMenu& menu)
    {
        QString rows = KeyRow(tr("Flèches le long de l'aimant"), tr("Déplacer le pion en main d'une ligne"));
        rows += KeyRow(tr("%1, %2 ou la flèche vers l'aimant")
                           .arg(KeyName(QKeySequence(Qt::Key_Space)), KeyName(QKeySequence(Qt::Key_Return))),
                       tr("Lâcher le pion"));
        rows += KeyRow(
            tr("%1 ou %2")
                .arg(KeyName(QKeySequence(Qt::Key_Menu)), KeyName(QKeySequence(Qt::SHIFT | Qt::Key_F10))),
            tr("Ouvrir le menu au pion"));
        for (const QAction* action : {menu.Annulerlecoup1, menu.Recommencer, menu.Enregisterlapartie1,
                                      menu.Chargerunepartie1, menu.Suggerer1, menu.Sortir, menu.Regles1}) {
            // Key and text both come from the action, so a shortcut changed in GameMenu shows here
            // without an edit. An item with no shortcut would get an empty first cell.
            rows += KeyRow(KeyName(action->shortcut()), action->text());
        }
        rows += KeyRow(KeyName(QKeySequence(Qt::Key_Escape)), tr("Fermer cette fenêtre"));
        return QStringLiteral("<h3>%1</h3><table>%2</table>").arg(tr("Les touches"), rows);
    }

    // Builds the whole page as one string, once per window. The figures in the text (board size,
    // reserves, odds, countdown, port) are plain words, not taken from constants, so a change of
    // rules has to be made here as well.
    static QString Page(const GameMenu& menu)
    {
        return Section(
                   tr("Le but"),
                   tr("Deux joueurs, rouge et jaune, lâchent chacun à son tour un pion dans le plateau "
                      "de 7 colonnes sur 6 lignes. Le premier qui aligne quatre pions de sa couleur, à "
                      "l'horizontale, à la verticale ou en diagonale, gagne. Quand les deux réserves de 21 "
                      "pions sont vides, ou le plateau plein, sans quatre pions alignés, la partie est "
                      "nulle."),
                   Image("board")) +
               Section(
                   tr("Lâcher un pion"),
                   tr("Le pion à jouer attend hors du plateau, du côté opposé à l'aimant, en face de la "
                      "colonne (ou de la ligne) sous le pointeur : un clic le lâche. Glisser avec le bouton "
                      "gauche enfoncé déplace la fenêtre, et relâcher le bouton sur le plateau lâche le "
                      "pion. Au clavier, les flèches qui longent l'aimant mènent le pion d'une ligne à "
                      "l'autre ; Espace, Entrée ou la flèche tournée vers l'aimant le lâchent.")) +
               Section(
                   tr("Les aimants"),
                   tr("Les pions glissent, case par case, vers l'aimant actif jusqu'à rencontrer un autre "
                      "pion ou le bord du plateau. Aimant en bas, ils tombent comme au jeu classique ; en "
                      "haut, ils montent ; à gauche ou à droite, ils filent de côté le long des lignes. Le "
                      "menu choisit l'aimant, ce qui commence une nouvelle partie."),
                   Image("magnets")) +
               Section(
                   tr("Le pion bi"),
                   tr("Avec le pion bi, chaque coup a une chance sur 25 de donner un pion neutre au joueur "
                      "suivant. Il compte pour les deux couleurs : avec trois pions d'une même couleur, il "
                      "aligne quatre pour cette couleur. Il est toujours pris dans la réserve des jaunes, "
                      "et les rouges jouent après lui."),
                   Image("bi")) +
               Section(
                   tr("La tornade"),
                   tr("Avec la tornade, un compte à rebours près de l'aimant descend de 20 à 0, d'un pas "
                      "par seconde. Au pas suivant, la tornade change l'aimant au hasard, lâche le pion en "
                      "main là où était le pointeur, et le compte repart. Il attend pendant qu'un pion "
                      "tombe ou qu'une boîte est ouverte. Les pions déjà posés restent en place."),
                   Image("tornado")) +
               Section(tr("Pour perdre"),
                       tr("Dans le mode pour perdre, celui qui aligne quatre pions de sa couleur perd la "
                          "partie. Changer de mode commence une nouvelle partie.")) +
               Section(tr("Trois pions alignés"),
                       tr("Avec cette option, un signal sonore avertit chaque fois qu'une ligne compte trois "
                          "pions d'une couleur (ou deux et un pion bi) à côté d'une case libre, pour l'un ou "
                          "l'autre joueur.")) +
               Section(
                   tr("L'ordinateur"),
                   tr("L'ordinateur joue les jaunes ou les rouges, à quatre niveaux : Débutant, Moyen, "
                      "Fort et Expert. Il montre où il lâche son pion et réfléchit au plus une seconde. Le "
                      "menu peut aussi suggérer un coup : il montre la ligne où l'Expert lâcherait votre "
                      "pion.")) +
               Section(
                   tr("Annuler un coup"),
                   tr("Annuler le coup reprend le dernier coup, puis le précédent, jusqu'au début de la "
                      "partie ; contre l'ordinateur, sa réponse est reprise avec votre coup. Une nouvelle "
                      "partie, un résultat annoncé ou une partie chargée ne laisse rien à annuler.")) +
               Section(
                   tr("Jouer en réseau"),
                   tr("Deux joueurs sur deux ordinateurs jouent par le réseau. L'hôte propose la partie : "
                      "sa boîte montre les adresses de l'ordinateur, le port (4747 par défaut) et un code "
                      "de quatre chiffres. L'adversaire la rejoint avec une adresse et ce code. L'aimant, "
                      "le mode et les options de l'hôte valent pour les deux. L'hôte joue les rouges dans "
                      "la première partie, puis les couleurs changent de camp à chaque partie. Si la "
                      "connexion se perd, le plateau reste et la partie continue à deux joueurs.")) +
               Keys(menu);
    }
};

// Both references are kept for as long as this object lives, because the windows are built on
// request, so the window and the menu must outlive it.
HelpWindows::HelpWindows(QWidget& window, const GameMenu& menu) : window_(window), menu_(menu)
{
    connect(menu.Regles1, &QAction::triggered, this, &HelpWindows::ShowRules);
    connect(menu.APropos1, &QAction::triggered, this, &HelpWindows::ShowAbout);
}

void HelpWindows::ShowRules()
{
    // Null before the first request and again once the window has been deleted on closing;
    // otherwise the open one is reused, at the place where the reader had scrolled.
    if (!rules_) {
        rules_ = new RulesWindow(window_, menu_);
    }
    rules_->show();
    rules_->raise();
    // Activation gives the page the keyboard, which Escape and the scrolling keys need.
    rules_->activateWindow();
}

// A free function has no tr() of its own, so the translation context is named in full. The version
// is filled in after the translation, which has to keep the %1 marker.
QString AboutText()
{
    return QCoreApplication::translate(
               "HelpWindows",
               "<h3>Talvor4 %1</h3><p>Quatre pions alignés, avec des aimants.</p>"
               "<p>L'ordinateur cherche le meilleur coup par une recherche alpha-bêta sur le plateau en "
               "bits, avec des livres d'ouvertures calculés par le jeu lui-même.</p>"
               "<p>Ce programme est un logiciel libre, sous la licence publique générale GNU, version 3 "
               "ou ultérieure ; il est fourni sans aucune garantie.</p>")
        .arg(QStringLiteral(TALVOR4_VERSION));
}

namespace {

// Qt's own about box, in the words of QMessageBox::aboutQt, so that Qt's own
// catalogue translates them.
constexpr char kQtContext[] = "QMessageBox";
// These three texts are the lookup keys of Qt's catalogue: a single changed character finds no
// translation and the English text is shown.
constexpr char kAboutQtTitle[] = "About Qt";
constexpr char kAboutQtCaption[] = "<h3>About Qt</h3><p>This program uses Qt version %1.</p>";
// Three markers are filled in by ShowAboutQt: %1 the year, %2 the licensing page and %3 the
// project's site. The last two each occur twice, as link and as visible text.
constexpr char kAboutQtText[] =
    "<p>Qt is a C++ toolkit for cross-platform application development.</p><p>Qt provides single-source "
    "portability across all major desktop operating systems. It is also available for embedded Linux and "
    "other "
    "embedded and mobile operating systems.</p><p>Qt is available under multiple licensing options designed "
    "to "
    "accommodate the needs of our various users.</p><p>Qt licensed under our commercial license agreement is "
    "appropriate for development of proprietary/commercial software where you do not want to share any "
    "source "
    "code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.</p><p>Qt licensed "
    "under GNU "
    "(L)GPL is appropriate for the development of Qt&nbsp;applications provided you can comply with the "
    "terms and "
    "conditions of the respective licenses.</p><p>Please see <a href=\"http://%2/\">%2</a> for an overview "
    "of Qt "
    "licensing.</p><p>Copyright (C) %1 The Qt Company Ltd and other contributors.</p><p>Qt and the Qt logo "
    "are "
    "trademarks of The Qt Company Ltd.</p><p>Qt is The Qt Company Ltd product developed as an open source "
    "project. "
    "See <a href=\"http://%3/\">%3</a> for more information.</p>";

// A box of its own that closes itself: shown, never run in a loop of its own.
QMessageBox* Box(QWidget& parent, const QString& title, const QString& text)
{
    // Made without buttons: the callers add theirs. The parent owns the box if it is still open
    // when the window goes.
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, &parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A QMessageBox is modal unless told otherwise, which would block the game while the box is
    // open.
    box->setWindowModality(Qt::NonModal);
    box->setTextFormat(Qt::RichText);
    return box;
}

}  // namespace

void HelpWindows::ShowAbout()
{
    if (!about_) {
        about_ = Box(window_, tr("À propos de Talvor4"), AboutText());
        about_->setIconPixmap(QApplication::windowIcon().pixmap(64));
        // The licence is read from the program's built-in resources. If it does not open, the box
        // is shown without its details section.
        QFile licence(QStringLiteral(":/licence/LICENSE"));
        if (licence.open(QIODevice::ReadOnly)) {
            about_->setDetailedText(QString::fromUtf8(licence.readAll()));
        }
        QPushButton* qt = about_->addButton(tr("À propos de Qt"), QMessageBox::ActionRole);
        // The box closes on any of its buttons; Qt's own about opens after.
        connect(qt, &QPushButton::clicked, this, &HelpWindows::ShowAboutQt, Qt::QueuedConnection);
        // Close has the reject role, which makes it the button that Escape stands for.
        about_->addButton(QMessageBox::Close);
    }
    about_->show();
    about_->raise();
}

void HelpWindows::ShowAboutQt()
{
    // QMessageBox::aboutQt runs a loop of its own; the same box, with Qt's own
    // texts in Qt's own translations, is shown instead.
    if (!aboutQt_) {
        // The version shown is that of the Qt headers the program was built with. It replaces %1
        // only after the lookup, since the catalogue's key contains the marker.
        aboutQt_ =
            Box(window_, QCoreApplication::translate(kQtContext, kAboutQtTitle),
                QCoreApplication::translate(kQtContext, kAboutQtCaption).arg(QStringLiteral(QT_VERSION_STR)));
        aboutQt_->setInformativeText(
            QCoreApplication::translate(kQtContext, kAboutQtText)
                .arg(QStringLiteral("2022"), QStringLiteral("qt.io/licensing"), QStringLiteral("qt.io")));
        // This picture lies in Qt's own resources, not in the game's.
        aboutQt_->setIconPixmap(QPixmap(QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png")));
        aboutQt_->addButton(QMessageBox::Ok);
    }
    aboutQt_->show();
    aboutQt_->raise();
}

#include "HelpWindows.moc"
