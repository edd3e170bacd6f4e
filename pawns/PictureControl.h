#pragma once

#include "pawns/KeyedWidget.h"

#include <QString>

#include <filesystem>

// A picture on the main window: drawn unscaled at its top-left corner, or
// stretched to the control. When transparent, the pixels of the bitmap's
// bottom-left colour are not drawn and what lies below shows through.
class PictureControl final : public KeyedWidget {
    Q_OBJECT

public:
    enum class Drawing { OwnSize, Stretched };

    PictureControl(QWidget* parent, Drawing drawing);

    void SetTransparent(bool transparent);
    // Reads the bitmap at `path` and shows it; on a screen of more than one
    // device pixel to a pixel, with the pixels of its DevicePicture. Returns
    // the loader's message for `path`, empty on success; the picture is then
    // left as it was.
    QString Load(const std::filesystem::path& path);
    const QImage& Picture() const { return picture_; }

protected:
    QImage Render(int ratio) const override;

private:
    Drawing drawing_;
    bool transparent_ = false;
    QImage picture_;
    // The picture at the device ratio of the screen it was loaded on.
    QImage devicePicture_;
};
