/*
 * Checks the picture and sound files in the assets folder against what the game's drawing and
 * playing need. The picture tests load files through LoadRgb, so that pixels compare directly with
 * the key colours, and cover sizes, transparent areas, soft outlines, the fit of pawns in the
 * board's holes, the direction of the magnets and the match between each bitmap and its @2x form.
 * FringePixels, built on BlendWeight, serves the board, pawn and magnet tests alike. The sound
 * tests read the samples with ReadWave and measure length, ends and peak.
 */
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// QStringLiteral needs a string literal, so TALVOR4_ASSETS_DIR must be defined as a quoted path
// when this is compiled.
const QString kAssets = QStringLiteral(TALVOR4_ASSETS_DIR);
const QRgb kMagenta = qRgb(255, 0, 255);

// The game's layout, in board-picture pixels: a pawn in cell n (1-based) has
// its picture's corner at 70·n − 55.
constexpr int kColumns = 7;
constexpr int kRows = 6;
int PawnCorner(int cell)
{
    // Cell 1 starts at 15 and cell 7 at 435, so a pawn 46 pixels wide ends at pixel 480 of a board
    // 496 wide; row 6 starts at 365 and ends at 410 of 425.
    return 70 * cell - 55;
}

QString Image(const char* name)
{
    return kAssets + QStringLiteral("/images/") + QString::fromUtf8(name);
}

QImage LoadRgb(const QString& path)
{
    // RGB32 pixels are fully opaque, as are qRgb values, so == compares colour alone. A file that
    // fails to load stays a null image through the conversion, which callers test for.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

struct PictureCase {
    const char* path;  // below the assets folder
    int width;
    int height;
};

// GoogleTest finds PrintTo by its parameter's type and shows the path for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* out)
{
    *out << c.path;
}

class PictureSize : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureSize, HasTheSizeTheLayoutIsMadeFor)
{
    const PictureCase& c = GetParam();
    QImageReader reader(kAssets + QLatin1Char('/') + QString::fromUtf8(c.path));
    // Checked first so that a missing or unreadable file fails with the reader's own message and
    // not as a wrong size.
    ASSERT_TRUE(reader.canRead()) << qPrintable(reader.errorString());
    EXPECT_EQ(reader.size(), QSize(c.width, c.height));
}

// Each @2x entry is exactly twice its plain picture both ways, as 992 by 850 is for the board's
// 496 by 425. A picture whose size changes needs both entries changed.
INSTANTIATE_TEST_SUITE_P(
    Assets, PictureSize,
    testing::Values(
        PictureCase{"images/Plateau.bmp", 496, 425}, PictureCase{"images/Hmagnet.bmp", 201, 134},
        PictureCase{"images/Bmagnet.bmp", 201, 134}, PictureCase{"images/Gmagnet.bmp", 134, 201},
        PictureCase{"images/Dmagnet.bmp", 134, 201}, PictureCase{"images/Pion rouge.bmp", 46, 46},
        PictureCase{"images/Pion jaune.bmp", 46, 46}, PictureCase{"images/Pion bi.bmp", 46, 46},
        PictureCase{"images/Noxe_talvor4.JPG", 447, 581}, PictureCase{"images/Plateau@2x.bmp", 992, 850},
        PictureCase{"images/Hmagnet@2x.bmp", 402, 268}, PictureCase{"images/Bmagnet@2x.bmp", 402, 268},
        PictureCase{"images/Gmagnet@2x.bmp", 268, 402}, PictureCase{"images/Dmagnet@2x.bmp", 268, 402},
        PictureCase{"images/Pion rouge@2x.bmp", 92, 92}, PictureCase{"images/Pion jaune@2x.bmp", 92, 92},
        PictureCase{"images/Pion bi@2x.bmp", 92, 92}, PictureCase{"images/Noxe_talvor4@2x.JPG", 894, 1162},
        PictureCase{"icons/hicolor/16x16/apps/talvor4.png", 16, 16},
        PictureCase{"icons/hicolor/32x32/apps/talvor4.png", 32, 32},
        PictureCase{"icons/hicolor/48x48/apps/talvor4.png", 48, 48},
        PictureCase{"icons/hicolor/64x64/apps/talvor4.png", 64, 64},
        PictureCase{"icons/hicolor/128x128/apps/talvor4.png", 128, 128},
        PictureCase{"icons/hicolor/256x256/apps/talvor4.png", 256, 256}));

TEST(SplashPicture, IsAJpegFile)
{
    for (const char* name : {"Noxe_talvor4.JPG", "Noxe_talvor4@2x.JPG"}) {
        QImageReader reader(Image(name));
        // A missing or unreadable file has an empty format, so it fails here too.
        EXPECT_EQ(reader.format(), "jpeg") << name;
    }
}

// How far `pixel` looks like a blend of `key` and `inner`: the blend weight of
// `inner` when the pixel lies on the line between the two colours, else nothing.
std::optional<double> BlendWeight(QRgb pixel, QRgb key, QRgb inner)
{
    // Both colours are taken as steps away from the key: d leads to the inner colour, p to the
    // pixel.
    const double d[3] = {double(qRed(inner) - qRed(key)), double(qGreen(inner) - qGreen(key)),
                         double(qBlue(inner) - qBlue(key))};
    const double p[3] = {double(qRed(pixel) - qRed(key)), double(qGreen(pixel) - qGreen(key)),
                         double(qBlue(pixel) - qBlue(key))};
    const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    // Equal colours make no line to measure along, and the division below would be by zero.
    if (length < 1)
        return std::nullopt;
    // Projects p onto d. With key (255, 0, 255) and inner (55, 100, 55), the pixel (155, 50, 155)
    // gives 45000 / 90000 = 0.5, an even blend.
    const double t = (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / length;
    for (int i = 0; i < 3; ++i) {
        // Each channel may stray by 10 from the line, which leaves room for rounding. The weight
        // itself is not limited to 0..1; the caller picks the range it wants.
        if (std::abs(p[i] - t * d[i]) > 10)
            return std::nullopt;
    }
    return t;
}

// Outline pixels that are a blend of the key colour and the picture, as
// antialiasing against the key leaves them: the game would show them as a fringe.
int FringePixels(const QImage& image, QRgb key)
{
    int fringe = 0;
    // The outermost rows and columns are left out because each pixel examined needs a neighbour on
    // all four sides.
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == key)
                continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                if (image.pixel(x + dx, y + dy) != key)
                    continue;
                // With the key on one side, the neighbour on the opposite side stands for the
                // picture's own colour.
                const QRgb inner = image.pixel(x - dx, y - dy);
                const auto t = BlendWeight(pixel, key, inner);
                // Weights near 0 or 1 are too close to the key or to the picture to count as a
                // blend. A line one pixel thick has the key on both sides and gives no inner
                // colour to compare with.
                if (inner != key && t && *t > 0.15 && *t < 0.85) {
                    ++fringe;
                    // A pixel touching the key on several sides counts once.
                    break;
                }
            }
        }
    }
    return fringe;
}

TEST(BoardPicture, IsSeeThroughOnlyOutsideItsRoundedCorners)
{
    // On a board 496 by 425 the corner boxes span columns 0 to 23 and 472 to 495, and rows 0 to 23
    // and 401 to 424.
    constexpr int kCornerBox = 24;
    const QImage board = LoadRgb(Image("Plateau.bmp"));
    ASSERT_FALSE(board.isNull());
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            if (board.pixel(x, y) != kMagenta)
                continue;
            const bool inCorner = (x < kCornerBox || x >= board.width() - kCornerBox) &&
                                  (y < kCornerBox || y >= board.height() - kCornerBox);
            // ASSERT ends the test at the first stray pixel; EXPECT would report each one of a
            // whole area.
            ASSERT_TRUE(inCorner) << "see-through pixel at " << x << ", " << y;
        }
    }
    EXPECT_EQ(FringePixels(board, kMagenta), 0);
}

class PawnPicture : public testing::TestWithParam<const char*> {};

TEST_P(PawnPicture, HasAFlatTransparentColourThatIsNotTheWindowKey)
{
    const QImage pawn = LoadRgb(Image(GetParam()));
    ASSERT_FALSE(pawn.isNull());
    // The bottom left pixel defines the transparent colour, here and in the other pawn tests; the
    // comparisons below show that the other three corners agree with it.
    const QRgb key = pawn.pixel(0, pawn.height() - 1);
    EXPECT_NE(key, kMagenta);
    EXPECT_EQ(pawn.pixel(0, 0), key);
    EXPECT_EQ(pawn.pixel(pawn.width() - 1, 0), key);
    EXPECT_EQ(pawn.pixel(pawn.width() - 1, pawn.height() - 1), key);
    EXPECT_EQ(FringePixels(pawn, key), 0);
}

// The disc is solid: on every line across it, its pixels form one unbroken run,
// so the transparent colour never punches a hole into it.
TEST_P(PawnPicture, DiscIsLargeAndSolid)
{
    const QImage pawn = LoadRgb(Image(GetParam()));
    ASSERT_FALSE(pawn.isNull());
    const QRgb key = pawn.pixel(0, pawn.height() - 1);
    int discPixels = 0;
    for (int y = 0; y < pawn.height(); ++y) {
        int runs = 0;
        bool inside = false;
        for (int x = 0; x < pawn.width(); ++x) {
            const bool disc = pawn.pixel(x, y) != key;
            discPixels += disc;
            // A run starts where a disc pixel follows one that is not. Key, disc, disc, key, disc
            // makes 2 runs, which means a hole or a notch in that line.
            runs += disc && !inside;
            inside = disc;
        }
        // Lines above and below the disc have no run at all, so 0 is accepted.
        EXPECT_LE(runs, 1) << "line " << y;
    }
    // π · 19.5² is about 1195, out of the 46 · 46 = 2116 pixels of the whole picture. Without this
    // floor a tiny disc, or none, would pass the test for runs.
    constexpr int kSmallestDisc = 1200;  // a disc of radius 19.5
    EXPECT_GE(discPixels, kSmallestDisc);
}

// Placed by the game's rule in any cell, every pixel of the disc covers the dark
// inside of that cell's hole, never the blue of the board.
TEST_P(PawnPicture, DiscSitsInsideEveryHole)
{
    constexpr int kDarkest = 80;  // the board's surface is brighter everywhere
    const QImage pawn = LoadRgb(Image(GetParam()));
    const QImage board = LoadRgb(Image("Plateau.bmp"));
    ASSERT_FALSE(pawn.isNull());
    ASSERT_FALSE(board.isNull());
    const QRgb key = pawn.pixel(0, pawn.height() - 1);
    for (int col = 1; col <= kColumns; ++col) {
        for (int row = 1; row <= kRows; ++row) {
            for (int y = 0; y < pawn.height(); ++y) {
                for (int x = 0; x < pawn.width(); ++x) {
                    if (pawn.pixel(x, y) == key)
                        continue;
                    const QPoint onBoard(PawnCorner(col) + x, PawnCorner(row) + y);
                    // Tested before the board's pixel is read, since a point outside the picture
                    // has no colour to judge.
                    ASSERT_TRUE(board.rect().contains(onBoard))
                        << "cell " << col << ", " << row << " runs off the board";
                    const QColor under = board.pixelColor(onBoard);
                    // The brightest channel decides, not the average: a pure blue of (0, 0, 200)
                    // is surface although its average is below 80.
                    ASSERT_LT(std::max({under.red(), under.green(), under.blue()}), kDarkest)
                        << "cell " << col << ", " << row << ": pawn pixel " << x << ", " << y
                        << " lies on the board's surface";
                }
            }
        }
    }
}

// Each of the three pictures goes through all the PawnPicture tests, so a new pawn needs only its
// name here.
INSTANTIATE_TEST_SUITE_P(Assets, PawnPicture,
                         testing::Values("Pion rouge.bmp", "Pion jaune.bmp", "Pion bi.bmp"));

// Where the board lies as seen from the magnet, and so which edge of the magnet's picture meets
// it.
enum class BoardSide { Below, Above, Right, Left };

struct MagnetCase {
    const char* file;
    BoardSide board;
};

void PrintTo(const MagnetCase& c, std::ostream* out)
{
    *out << c.file;
}

// Distance of a point of the picture from the edge that meets the board.
double DistanceFromBoard(const QImage& image, BoardSide side, double x, double y)
{
    // For a picture 134 high with the board below, the centre of the top row is 133.5 away and
    // that of the bottom row 0.5.
    switch (side) {
    case BoardSide::Below:
        return image.height() - y;
    case BoardSide::Above:
        return y;
    case BoardSide::Right:
        return image.width() - x;
    case BoardSide::Left:
        return x;
    }
    // Reached only by a value outside the enumeration; the function must still return something.
    return 0;
}

class MagnetPicture : public testing::TestWithParam<MagnetCase> {};

// The magnet's silver poles face the board and its red body lies away from it.
TEST_P(MagnetPicture, PointsItsPolesAtTheBoard)
{
    const MagnetCase& c = GetParam();
    const QImage magnet = LoadRgb(Image(c.file));
    ASSERT_FALSE(magnet.isNull());
    double silverSum = 0, redSum = 0;
    int silver = 0, red = 0;
    for (int y = 0; y < magnet.height(); ++y) {
        for (int x = 0; x < magnet.width(); ++x) {
            const QColor colour = magnet.pixelColor(x, y);
            const int high = std::max({colour.red(), colour.green(), colour.blue()});
            const int low = std::min({colour.red(), colour.green(), colour.blue()});
            // Half a pixel is added to measure from pixel centres, so that opposite sides give
            // mirrored distances.
            const double distance = DistanceFromBoard(magnet, c.board, x + 0.5, y + 0.5);
            // Silver is bright with nearly equal channels, as (200, 200, 190) is. The magenta
            // background has a spread of 255 and too much blue for the red test, so it enters
            // neither sum.
            if (high > 120 && high - low < 30) {
                silverSum += distance;
                ++silver;
            } else if (colour.red() > 120 && colour.green() < 90 && colour.blue() < 90) {
                redSum += distance;
                ++red;
            }
        }
    }
    // Enough pixels of both kinds must be found for their averages to mean something; this also
    // keeps the divisions below from dividing by zero.
    constexpr int kVisible = 300;
    ASSERT_GT(silver, kVisible);
    ASSERT_GT(red, kVisible);
    // Averages are compared, so a few stray pixels of either colour on the wrong side do not
    // matter.
    EXPECT_LT(silverSum / silver, redSum / red);
}

TEST_P(MagnetPicture, StandsOnTheWindowKeyWithoutFringe)
{
    const QImage magnet = LoadRgb(Image(GetParam().file));
    ASSERT_FALSE(magnet.isNull());
    // Unlike a pawn, which has a transparent colour of its own, a magnet must have the window's
    // key in its corners.
    EXPECT_EQ(magnet.pixel(0, 0), kMagenta);
    EXPECT_EQ(magnet.pixel(magnet.width() - 1, 0), kMagenta);
    EXPECT_EQ(magnet.pixel(0, magnet.height() - 1), kMagenta);
    EXPECT_EQ(magnet.pixel(magnet.width() - 1, magnet.height() - 1), kMagenta);
    EXPECT_EQ(FringePixels(magnet, kMagenta), 0);
}

// The side given must match the way the picture is drawn: with the opposite side the distances are
// mirrored and the poles come out farther than the body.
INSTANTIATE_TEST_SUITE_P(Assets, MagnetPicture,
                         testing::Values(MagnetCase{"Hmagnet.bmp", BoardSide::Below},
                                         MagnetCase{"Bmagnet.bmp", BoardSide::Above},
                                         MagnetCase{"Gmagnet.bmp", BoardSide::Right},
                                         MagnetCase{"Dmagnet.bmp", BoardSide::Left}));

class DoubleSizePicture : public testing::TestWithParam<const char*> {};

// The game's mask is set in whole pixels of the picture at its size: the @2x
// picture is see-through (in the window's key or in the picture's transparent
// colour) exactly where that picture is, pixel for pixel doubled.
TEST_P(DoubleSizePicture, IsSeeThroughExactlyWhereThePictureIs)
{
    const QString name = QString::fromUtf8(GetParam());
    const QImage picture = LoadRgb(kAssets + QStringLiteral("/images/") + name + QStringLiteral(".bmp"));
    const QImage larger = LoadRgb(kAssets + QStringLiteral("/images/") + name + QStringLiteral("@2x.bmp"));
    ASSERT_FALSE(picture.isNull());
    // The loops rely on this: with exactly doubled sides, x / 2 and y / 2 stay inside the smaller
    // picture.
    ASSERT_EQ(larger.size(), picture.size() * 2);
    // For the magnets this corner is magenta, so both colours of seeThrough are the same; for the
    // pawns they differ.
    const QRgb transparent = picture.pixel(0, picture.height() - 1);
    const auto seeThrough = [transparent](QRgb colour) {
        return colour == kMagenta || colour == transparent;
    };
    for (int y = 0; y < larger.height(); ++y) {
        for (int x = 0; x < larger.width(); ++x) {
            // Halving sends each square of four larger pixels to one smaller pixel: (6, 6), (7,
            // 6), (6, 7) and (7, 7) all land on (3, 3).
            const QRgb under = picture.pixel(x / 2, y / 2);
            if (seeThrough(under)) {
                // The very same see-through colour is required, so magenta may not stand in for
                // the pawn's own colour or the other way round.
                ASSERT_EQ(larger.pixel(x, y), under) << "pixel " << x << ", " << y;
            } else {
                // The other direction: a solid pixel may not gain a see-through one in its square,
                // which would make a hole at the larger size.
                ASSERT_FALSE(seeThrough(larger.pixel(x, y))) << "pixel " << x << ", " << y;
            }
        }
    }
}

// Drawn afresh at twice the size, not the picture's pixels repeated: most
// squares of four pixels inside hold more than one colour.
TEST_P(DoubleSizePicture, HoldsDetailThePictureCannot)
{
    const QString name = QString::fromUtf8(GetParam());
    const QImage picture = LoadRgb(kAssets + QStringLiteral("/images/") + name + QStringLiteral(".bmp"));
    const QImage larger = LoadRgb(kAssets + QStringLiteral("/images/") + name + QStringLiteral("@2x.bmp"));
    ASSERT_EQ(larger.size(), picture.size() * 2);
    const QRgb transparent = picture.pixel(0, picture.height() - 1);
    int inside = 0;
    int detailed = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // See-through squares are of one colour by the test above, so counting them would only
            // dilute the share.
            if (picture.pixel(x, y) == kMagenta || picture.pixel(x, y) == transparent)
                continue;
            const QRgb corner = larger.pixel(2 * x, 2 * y);
            ++inside;
            // The whole chain of comparisons is one bool, so a square adds 1 at most, however many
            // of its pixels differ from the top left one.
            detailed += larger.pixel(2 * x + 1, 2 * y) != corner ||
                        larger.pixel(2 * x, 2 * y + 1) != corner ||
                        larger.pixel(2 * x + 1, 2 * y + 1) != corner;
        }
    }
    ASSERT_GT(inside, 0);
    // A picture merely enlarged by repeating pixels scores 0. With 1001 squares inside, the
    // halving gives 500 and at least 501 must hold detail.
    EXPECT_GT(detailed, inside / 2);
}

INSTANTIATE_TEST_SUITE_P(Assets, DoubleSizePicture,
                         testing::Values("Plateau", "Hmagnet", "Bmagnet", "Gmagnet", "Dmagnet", "Pion rouge",
                                         "Pion jaune", "Pion bi"));

// Every picture the game reads as a bitmap is a 24-bit Windows bitmap.
TEST(BitmapFiles, AreTwentyFourBitsPerPixel)
{
    for (const char* name :
         {"Plateau.bmp", "Hmagnet.bmp", "Bmagnet.bmp", "Gmagnet.bmp", "Dmagnet.bmp", "Pion rouge.bmp",
          "Pion jaune.bmp", "Pion bi.bmp", "Plateau@2x.bmp", "Hmagnet@2x.bmp", "Bmagnet@2x.bmp",
          "Gmagnet@2x.bmp", "Dmagnet@2x.bmp", "Pion rouge@2x.bmp", "Pion jaune@2x.bmp", "Pion bi@2x.bmp"}) {
        QFile file(Image(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        // A Windows bitmap starts with a 14-byte file header; the bit depth sits 14 bytes into the
        // header after it, so bytes 28 and 29 are the last ones needed.
        const QByteArray header = file.read(30);
        ASSERT_EQ(header.size(), 30) << name;
        EXPECT_TRUE(header.startsWith("BM")) << name;
        // The file stores the number low byte first, whatever the order of the machine running the
        // test.
        EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 28), 24) << name;
    }
}

// The numbers stay 0 when the file has no usable "fmt " chunk, and the test's check of the format
// then fails.
struct Wave {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<int16_t> samples;  // interleaved
};

// Reads a RIFF WAVE file chunk by chunk; empty when it is not one.
std::optional<Wave> ReadWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // The 12 bytes are "RIFF", a size that is not used here, and "WAVE"; the first chunk follows
    // them.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wave wave;
    bool haveData = false;
    // Each chunk opens with a 4-byte name and a 4-byte size; fewer than 8 bytes left over end the
    // walk.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        // Must come before the body is read: a chunk that claims more bytes than the file has left
        // would lead past the end.
        if (at + 8 + qsizetype(size) > bytes.size())
            return std::nullopt;
        // The last field read below ends at byte 16 of the body, hence the least size. Longer
        // forms of this chunk are accepted and the rest skipped.
        if (id == "fmt " && size >= 16) {
            wave.format = qFromLittleEndian<quint16>(body);
            wave.channels = qFromLittleEndian<quint16>(body + 2);
            wave.rate = int(qFromLittleEndian<quint32>(body + 4));
            wave.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            // Samples are taken as 16-bit whatever the header says; the test checks the bit depth
            // before using them. A last odd byte is dropped: a size of 5 gives two samples.
            for (quint32 i = 0; i + 1 < size; i += 2)
                wave.samples.push_back(qFromLittleEndian<qint16>(body + i));
            haveData = true;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a body of 5 bytes
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // A data chunk of no length still counts as found and gives a wave without samples.
    if (!haveData)
        return std::nullopt;
    return wave;
}

struct SoundCase {
    const char* file;
    double shortest;  // seconds
    double longest;
};

void PrintTo(const SoundCase& c, std::ostream* out)
{
    *out << c.file;
}

class Sound : public testing::TestWithParam<SoundCase> {};

TEST_P(Sound, IsQuietAtBothEndsAndModestlyLoud)
{
    const SoundCase& c = GetParam();
    const auto wave = ReadWave(kAssets + QStringLiteral("/audio/") + QString::fromUtf8(c.file));
    // The checks up to the first measurement are ASSERTs because the rest divides by the channels
    // and rate and reads the first and last sample.
    ASSERT_TRUE(wave);
    ASSERT_EQ(wave->format, 1) << "not PCM";
    ASSERT_EQ(wave->bits, 16);
    ASSERT_EQ(wave->rate, 44100);
    ASSERT_TRUE(wave->channels == 1 || wave->channels == 2);
    ASSERT_FALSE(wave->samples.empty());

    // The samples of all channels are stored together, so 88200 of them in stereo at 44100 last
    // one second.
    const double seconds = double(wave->samples.size()) / wave->channels / wave->rate;
    EXPECT_GE(seconds, c.shortest);
    EXPECT_LE(seconds, c.longest);

    // A sample far from zero at either end is heard as a click.
    constexpr int kNearZero = 328;  // 1 % of full scale
    EXPECT_LE(std::abs(int(wave->samples.front())), kNearZero);
    EXPECT_LE(std::abs(int(wave->samples.back())), kNearZero);

    int peak = 0;
    for (int16_t s : wave->samples)
        peak = std::max(peak, std::abs(int(s)));
    // Decibels below full scale: a peak of 16384 is about -6. The limits let through peaks from
    // about 8231 to 23197, and a silent file, at minus infinity, fails the lower one.
    const double peakDb = 20 * std::log10(peak / 32768.0);
    EXPECT_GE(peakDb, -12.0);
    EXPECT_LE(peakDb, -3.0);
}

// Both limits are in seconds and inclusive; a sound replaced by one of another length needs its
// pair changed here.
INSTANTIATE_TEST_SUITE_P(
    Assets, Sound,
    testing::Values(SoundCase{"m04cat1A.wav", 1.6, 2.5}, SoundCase{"coin08.wav", 0.15, 0.5},
                    SoundCase{"boing5.wav", 0.3, 0.8}, SoundCase{"bottle.wav", 0.02, 0.149},
                    SoundCase{"munderattk.wav", 0.4, 1.0}, SoundCase{"Applaus.wav", 1.5, 2.5},
                    SoundCase{"cri.wav", 0.5, 1.2}, SoundCase{"FX.WAV", 1.2, 1.8}));

}  // namespace
