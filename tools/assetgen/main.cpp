// Writes every picture and sound of the game into a folder, laid out as the
// game expects beside its executable: images/, audio/, plus the desktop icons.
//
//     talvor4_assetgen <folder>
#include "tools/assetgen/Board.h"
#include "tools/assetgen/Cues.h"
#include "tools/assetgen/Icon.h"
#include "tools/assetgen/Magnet.h"
#include "tools/assetgen/Pawn.h"
#include "tools/assetgen/Splash.h"
#include "tools/assetgen/WavFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

using namespace assetgen;

// JPEG quality on Qt's scale of 0 to 100; the other pictures pass -1, which leaves the choice to
// Qt.
constexpr int kSplashQuality = 90;
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The extension stands apart from the name so that the "@2x" suffix can go between them. The
// format alone picks the encoder, so the extension's case matters only for the file name.
struct Picture {
    const char* name;
    const char* extension;
    const char* format;
    std::function<QImage(int scale)> draw;
};

// Hands `written` back unchanged, so that a caller can print the outcome and fold it into its own
// result in one expression.
bool Report(bool written, const QString& path)
{
    std::fprintf(written ? stdout : stderr, "%s %s\n", written ? "wrote" : "could not write",
                 qPrintable(QDir::toNativeSeparators(path)));
    return written;
}

// QImage::save does not create folders, so the parent path is made first; if that fails, the save
// is skipped and the picture is reported as not written.
bool SaveImage(const QImage& image, const QString& path, const char* format, int quality = -1)
{
    return Report(QDir().mkpath(QFileInfo(path).path()) && image.save(path, format, quality), path);
}

bool WritePictures(const QDir& out)
{
    // Each picture once as the game lays it out, and once at twice the size
    // ("Plateau@2x.bmp") for screens of two device pixels to a pixel.
    const Picture pictures[] = {
        {"Plateau", ".bmp", "BMP", DrawBoard},
        {"Hmagnet", ".bmp", "BMP", [](int scale) { return DrawMagnet(MagnetSide::Top, scale); }},
        {"Bmagnet", ".bmp", "BMP", [](int scale) { return DrawMagnet(MagnetSide::Bottom, scale); }},
        {"Gmagnet", ".bmp", "BMP", [](int scale) { return DrawMagnet(MagnetSide::Left, scale); }},
        {"Dmagnet", ".bmp", "BMP", [](int scale) { return DrawMagnet(MagnetSide::Right, scale); }},
        {"Pion rouge", ".bmp", "BMP", [](int scale) { return DrawPawn(PawnLook::Red, scale); }},
        {"Pion jaune", ".bmp", "BMP", [](int scale) { return DrawPawn(PawnLook::Yellow, scale); }},
        {"Pion bi", ".bmp", "BMP", [](int scale) { return DrawPawn(PawnLook::Bi, scale); }},
        {"Noxe_talvor4", ".JPG", "JPG", DrawSplash},
    };
    bool ok = true;
    for (const Picture& picture : pictures) {
        // The QByteArray makes this a comparison of text; two bare `const char*` would compare
        // addresses.
        const int quality = QByteArray(picture.format) == "JPG" ? kSplashQuality : -1;
        for (const auto& [scale, suffix] : {std::pair{1, ""}, {2, "@2x"}}) {
            const QString name = QStringLiteral("images/%1%2%3")
                                     .arg(QString::fromUtf8(picture.name), QLatin1String(suffix),
                                          QLatin1String(picture.extension));
            // `&=` does not short-circuit as `&&` would: after a failure the remaining pictures
            // are still drawn and written, and `ok` stays false.
            ok &= SaveImage(picture.draw(scale), out.filePath(name), picture.format, quality);
        }
    }
    return ok;
}

bool WriteIcons(const QDir& out)
{
    bool ok = true;
    for (int size : kIconSizes) {
        // One argument fills both %1 places: 48 gives "icons/hicolor/48x48/apps/talvor4.png".
        const QString path = out.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/talvor4.png").arg(size));
        ok &= SaveImage(DrawIcon(size), path, "PNG");
    }
    return ok;
}

bool WriteSounds(const QDir& out)
{
    // Without the folder no sound could be written, so a single failure is reported for it and no
    // cue is synthesised.
    if (!out.mkpath(QStringLiteral("audio")))
        return Report(false, out.filePath(QStringLiteral("audio")));
    bool ok = true;
    for (const Cue& cue : GameCues()) {
        const QString path = out.filePath(QStringLiteral("audio/") + cue.fileName);
        ok &= Report(WriteWav(path, cue.make()), path);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Each step runs before the results are combined, so failed pictures do not keep the icons and
    // sounds from being written.
    const bool pictures = WritePictures(out);
    const bool icons = WriteIcons(out);
    const bool sounds = WriteSounds(out);
    return pictures && icons && sounds ? 0 : 1;
}
