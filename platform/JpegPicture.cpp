#include "platform/JpegPicture.h"

#include <QCoreApplication>
#include <QImage>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <type_traits>
#include <utility>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// The largest picture a screen can show; a header claiming more is refused before
// anything is allocated for its pixels.
constexpr JDIMENSION kLargestSide = 8192;

constexpr int kCmykChannels = 4;
constexpr int kFullScale = 255;

// libjpeg reports failures through this manager; it jumps back to the setjmp of
// WithHeaderRead, which then returns the message code.
struct ErrorManager {
    jpeg_error_mgr base;  // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf failure;
    int code;
};

[[noreturn]] void Fail(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    manager->code = info->err->msg_code;
    std::longjmp(manager->failure, 1);
}

// The decoder only warns about damaged image data and fills the rest with grey;
// a damaged picture must fail instead. Levels 0 and up are trace messages.
void FailOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        Fail(info);
}

void UseErrorManager(jpeg_decompress_struct& info, ErrorManager& manager)
{
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = Fail;
    manager.base.emit_message = FailOnWarning;
}

const unsigned char* Bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

// Reads the header of the JPEG in `data` and runs `step` on the decompressor:
// returns what `step` returns, or libjpeg's message code when the library
// fails. The library's longjmp lands here, past `step`: nothing in between may
// have a destructor to skip, so `step` is trivially destructible and makes no
// C++ object that lives across its calls into the library.
template <typename Step>
int WithHeaderRead(const unsigned char* data, unsigned long size, Step step)
{
    static_assert(std::is_trivially_destructible_v<Step>);
    jpeg_decompress_struct info{};
    ErrorManager manager{};
    UseErrorManager(info, manager);
    if (setjmp(manager.failure)) {
        jpeg_destroy_decompress(&info);
        return manager.code;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    const int code = step(info);
    jpeg_destroy_decompress(&info);
    return code;
}

// Returns 0 and the picture's dimensions, or libjpeg's message code.
int ReadHeader(const unsigned char* data, unsigned long size, QSize* dimensions)
{
    return WithHeaderRead(data, size, [dimensions](jpeg_decompress_struct& info) {
        if (info.image_width > kLargestSide || info.image_height > kLargestSide) {
            return static_cast<int>(JERR_IMAGE_TOO_BIG);
        }
        dimensions->setWidth(static_cast<int>(info.image_width));
        dimensions->setHeight(static_cast<int>(info.image_height));
        return 0;
    });
}

bool IsCmyk(J_COLOR_SPACE space)
{
    return space == JCS_CMYK || space == JCS_YCCK;
}

// One row of C, M, Y, K bytes turned into RGB32 in place. Adobe's programs, which
// mark their files, store the four inks inverted (255 is no ink); others do not.
void CmykRowToRgb32(uchar* row, JDIMENSION width, bool inverted)
{
    auto* out = reinterpret_cast<QRgb*>(row);
    for (JDIMENSION x = 0; x < width; ++x) {
        const uchar* ink = row + static_cast<std::size_t>(x) * kCmykChannels;
        int c = ink[0], m = ink[1], y = ink[2], k = ink[3];
        if (!inverted) {
            c = kFullScale - c;
            m = kFullScale - m;
            y = kFullScale - y;
            k = kFullScale - k;
        }
        out[x] = qRgb(c * k / kFullScale, m * k / kFullScale, y * k / kFullScale);
    }
}

// Returns 0 with `image` holding the pixels, or libjpeg's message code.
int DecodePixels(const unsigned char* data, unsigned long size, QImage* image)
{
    return WithHeaderRead(data, size, [image](jpeg_decompress_struct& info) {
        // Straight into the layout of QImage::Format_RGB32 (0xffRRGGBB in memory order B, G, R, A).
        // BGRX would leave the fourth byte undefined, and RGB32 wants it 0xff. libjpeg turns
        // CMYK and YCCK into nothing but CMYK, which takes as many bytes and is converted
        // row by row.
        const bool cmyk = IsCmyk(info.jpeg_color_space);
        info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
        jpeg_start_decompress(&info);
        *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                        QImage::Format_RGB32);
        if (image->isNull()) {
            return static_cast<int>(JERR_OUT_OF_MEMORY);
        }
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
            jpeg_read_scanlines(&info, &row, 1);
            if (cmyk)
                CmykRowToRgb32(row, info.output_width, info.saw_Adobe_marker);
        }
        jpeg_finish_decompress(&info);
        return 0;
    });
}

}  // namespace

QString JpegErrorMessage(int messageCode)
{
    return QCoreApplication::translate("PictureFile", "Erreur JPEG #%1").arg(messageCode);
}

QString JpegPicture::load(const std::filesystem::path& path)
{
    data_.clear();
    size_ = QSize();

    FileBytes file = ReadPictureFile(path);
    if (!file.error.isEmpty())
        return file.error;

    QSize dimensions;
    if (const int code =
            ReadHeader(Bytes(file.bytes), static_cast<unsigned long>(file.bytes.size()), &dimensions))
        return JpegErrorMessage(code);
    data_ = std::move(file.bytes);
    size_ = dimensions;
    return {};
}

PictureFile JpegPicture::decode() const
{
    QImage image;
    if (const int code = DecodePixels(Bytes(data_), static_cast<unsigned long>(data_.size()), &image))
        return {{}, JpegErrorMessage(code)};
    return {image, {}};
}
