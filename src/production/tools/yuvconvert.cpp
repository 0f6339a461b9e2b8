// Picture to YUV 4:2:0 for the video encoders: the one pixel loop every frame goes through.

#include "production/tools/videobackend.h"

namespace vistrola {

namespace {

// Limited-range coefficients in 1/256: Y from R, G, B; Cb; Cr.
struct Coefficients {
    int yr, yg, yb, ur, ug, ub, vr, vg, vb;
};
constexpr Coefficients kBt601{66, 129, 25, -38, -74, 112, 112, -94, -18};
constexpr Coefficients kBt709{47, 157, 16, -26, -86, 112, 112, -102, -10};

// Plain integer loops over whole pixels that the compiler vectorises, built for AVX2 with a
// baseline fallback chosen at run time.
__attribute__((target_clones("avx2", "default"))) void lumaRow(const uint32_t *__restrict px, int width,
                                                               uint8_t *__restrict y, Coefficients k)
{
    for (int x = 0; x < width; ++x) {
        const uint32_t p = px[x];
        const int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
        y[x] = uint8_t(((k.yr * r + k.yg * g + k.yb * b + 128) >> 8) + 16);
    }
}

__attribute__((target_clones("avx2", "default"))) void chromaRow(const uint32_t *__restrict row0,
                                                                 const uint32_t *__restrict row1, int halfWidth,
                                                                 uint8_t *__restrict u, uint8_t *__restrict v,
                                                                 Coefficients k)
{
    for (int x = 0; x < halfWidth; ++x) {
        const uint32_t a = row0[2 * x], b = row0[2 * x + 1], c = row1[2 * x], d = row1[2 * x + 1];
        const int R = int(((a >> 16) & 0xFF) + ((b >> 16) & 0xFF) + ((c >> 16) & 0xFF) + ((d >> 16) & 0xFF) + 2) >> 2;
        const int G = int(((a >> 8) & 0xFF) + ((b >> 8) & 0xFF) + ((c >> 8) & 0xFF) + ((d >> 8) & 0xFF) + 2) >> 2;
        const int B = int((a & 0xFF) + (b & 0xFF) + (c & 0xFF) + (d & 0xFF) + 2) >> 2;
        u[x] = uint8_t(((k.ur * R + k.ug * G + k.ub * B + 128) >> 8) + 128);
        v[x] = uint8_t(((k.vr * R + k.vg * G + k.vb * B + 128) >> 8) + 128);
    }
}

} // namespace

void ConvertToYuv420(const FrameView &frame, uint8_t *const planes[3], const int strides[3], YuvMatrix matrix)
{
    const Coefficients k = matrix == YuvMatrix::Bt709 ? kBt709 : kBt601;
    for (int y = 0; y + 1 < frame.height; y += 2) {
        const auto *row0 = reinterpret_cast<const uint32_t *>(frame.bits + qsizetype(y) * frame.bytesPerLine);
        const auto *row1 = reinterpret_cast<const uint32_t *>(frame.bits + qsizetype(y + 1) * frame.bytesPerLine);
        lumaRow(row0, frame.width, planes[0] + qsizetype(y) * strides[0], k);
        lumaRow(row1, frame.width, planes[0] + qsizetype(y + 1) * strides[0], k);
        chromaRow(row0, row1, frame.width / 2, planes[1] + qsizetype(y / 2) * strides[1],
                  planes[2] + qsizetype(y / 2) * strides[2], k);
    }
}

} // namespace vistrola
