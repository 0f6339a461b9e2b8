#pragma once
// Disc formats, TV standards, the advanced encoder options and the 108-byte encoder settings
// record handed to the video encoder before every encode.

#include <QString>

#include <array>
#include <cstdint>

namespace vistrola {

// The four output formats of the wizard's third page.
enum class DiscMode { Vcd, Svcd, VcdStills, SvcdStills };
enum class TvStandard { Pal, Ntsc };

// Codes shared by the video encoder and the multiplexer.
enum FormatCode { kFormatVcd = 1, kFormatSvcd = 4, kFormatVcdStills = 6, kFormatSvcdStills = 7 };
enum FrameRateCode { kFrameRate25 = 3, kFrameRate2997 = 4 };

bool IsStills(DiscMode mode);
int FormatOf(DiscMode mode);          // 1, 4, 6 or 7
int DiscTypeOf(DiscMode mode);        // 3 VCD, 4 SVCD (image builder)
int FrameWidth(DiscMode mode);        // 352, 480, 704, 704
int FrameHeight(DiscMode mode, TvStandard tv);
// Format of the menu pages of a disc in that mode: 6 on VCD discs, 7 on SVCD discs.
int MenuFormatOf(DiscMode mode);

int FrameRateCodeOf(TvStandard tv);   // 3 PAL, 4 NTSC
int HoldRate(TvStandard tv);          // hold frames per second of PhotoDelay while encoding: 25 or 30
long double PlanRate(TvStandard tv);  // frames per second of the plan and the video length: 25 or 29.97
long double PlayRate(TvStandard tv);  // frames per second the video plays at: 25 or 30000/1001
char NormLetter(TvStandard tv);       // 'p' or 'n'

// Frame size and rate the codes stand for (0 when unknown).
int FormatWidth(int format);
int FormatHeight(int format, int frameRateCode);

// Advanced options of the wizard, with the values it opens with.
struct AdvancedOptions {
    int Quantisation = 0;          // 1..31; 0 until the dialog was confirmed once
    int QuantisationReduction = 1; // 0..5
    int NoiseReduction = 0;        // 0 or 1
    int InterlaceMode = 0;         // 0 none, 1 frame by frame, 2 field by field
    int Reduction4x4 = 1;          // 1 quality .. 4 speed
    int Reduction2x2 = 1;          // 1 quality .. 4 speed

    bool operator==(const AdvancedOptions &) const = default;
};

// What picking the VCD or SVCD button does to the advanced options; the stills buttons change
// nothing.
void ApplyModePreset(DiscMode mode, AdvancedOptions &options);

// The encoder settings record: 108 bytes, 32-bit little-endian words, every byte not listed 0.
struct EncoderOptions {
    static constexpr int kSize = 108;
    std::array<std::uint8_t, kSize> bytes{};

    static EncoderOptions make(const AdvancedOptions &options, TvStandard tv);

    std::int32_t word(int offset) const;
    void setWord(int offset, std::int32_t value);

    int quantisation() const { return word(8); }
    int interlaceMode() const { return word(16); }
    int reduction4x4() const { return word(24); }
    int reduction2x2() const { return word(28); }
    char norm() const { return char(bytes[48]); }
    int quantisationReduction() const { return word(96); }
    int noiseReduction() const { return word(100); }

    bool operator==(const EncoderOptions &) const = default;
};

} // namespace vistrola
