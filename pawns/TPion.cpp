#include "pawns/TPion.h"

#include "pawns/PixelToCell.h"
#include "platform/PictureFile.h"
#include "rules/PawnKind.h"

namespace {

// The picture file of a pawn kind; null for a kind without a picture.
const char* PawnPictureName(int kind)
{
    switch (kind) {
    case PawnKind::Red:
        return "images/Pion rouge.bmp";
    case PawnKind::Yellow:
        return "images/Pion jaune.bmp";
    case PawnKind::Bi:
        return "images/Pion bi.bmp";
    default:
        return nullptr;
    }
}

}  // namespace

TPion::~TPion() = default;

QString TPion::Init(PawnWindow& window, int kind)
{
    Kind = kind;
    Image = std::make_unique<PictureControl>(window.Surface(), PictureControl::Drawing::OwnSize);
    Image->resize(Grid::kPawnSize, Grid::kPawnSize);
    Image->SetTransparent(true);
    SetVisible(false);

    if (const char* name = PawnPictureName(kind)) {
        if (QString error = Image->Load(GamePicturePath(name)); !error.isEmpty()) {
            return error;
        }
    }

    window_ = &window;
    Image->SetInteractive(true);
    QObject::connect(Image.get(), &KeyedWidget::Clicked, [&window] { window.ImagePlateauClick(); });
    QObject::connect(Image.get(), &KeyedWidget::PointerMoved,
                     [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position) {
                         ImageMouseMove(buttons, modifiers, position.x(), position.y());
                     });
    return {};
}

void TPion::SetCol(int col)
{
    Col = col;
    SetLeft(Grid::PixelOf(col));
}

void TPion::SetRow(int row)
{
    Row = row;
    SetTop(Grid::PixelOf(row));
}

void TPion::SetLeft(int x)
{
    Left = x;
    Image->move(x, Image->y());
}

void TPion::SetTop(int y)
{
    Top = y;
    Image->move(Image->x(), y);
}

void TPion::SetVisible(bool visible)
{
    Visible = visible;
    Image->setVisible(visible);
}

void TPion::ImageMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y)
{
    window_->FormMouseMove(buttons, modifiers, x + Image->x(), y + Image->y());
}
