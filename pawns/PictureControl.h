#pragma once

#include "pawns/KeyedWidget.h"

// A picture on the main window: drawn unscaled at its top-left corner, or
// stretched to the control. When transparent, the pixels of the bitmap's
// bottom-left colour are not drawn and what lies below shows through.
class PictureControl final : public KeyedWidget {
    Q_OBJECT

public:
    enum class Drawing { OwnSize, Stretched };

    PictureControl(QWidget* parent, Drawing drawing);

    void SetTransparent(bool transparent);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    QImage Render() const override;

private:
    Drawing drawing_;
    bool transparent_ = false;
    QImage picture_;
};
