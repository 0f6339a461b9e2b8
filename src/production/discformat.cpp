#include "production/discformat.h"

namespace vistrola {

bool IsStills(DiscMode mode)
{
    return mode == DiscMode::VcdStills || mode == DiscMode::SvcdStills;
}

int FormatOf(DiscMode mode)
{
    switch (mode) {
    case DiscMode::Vcd: return kFormatVcd;
    case DiscMode::Svcd: return kFormatSvcd;
    case DiscMode::VcdStills: return kFormatVcdStills;
    case DiscMode::SvcdStills: return kFormatSvcdStills;
    }
    return kFormatVcd;
}

int DiscTypeOf(DiscMode mode)
{
    return (mode == DiscMode::Svcd || mode == DiscMode::SvcdStills) ? 4 : 3;
}

int FrameWidth(DiscMode mode)
{
    return FormatWidth(FormatOf(mode));
}

int FrameHeight(DiscMode mode, TvStandard tv)
{
    return FormatHeight(FormatOf(mode), FrameRateCodeOf(tv));
}

int MenuFormatOf(DiscMode mode)
{
    return DiscTypeOf(mode) == 4 ? kFormatSvcdStills : kFormatVcdStills;
}

int FrameRateCodeOf(TvStandard tv)
{
    return tv == TvStandard::Ntsc ? kFrameRate2997 : kFrameRate25;
}

int HoldRate(TvStandard tv)
{
    return tv == TvStandard::Ntsc ? 30 : 25;
}

long double PlayRate(TvStandard tv)
{
    return tv == TvStandard::Ntsc ? 30000.0L / 1001.0L : 25.0L;
}

long double PlanRate(TvStandard tv)
{
    return tv == TvStandard::Ntsc ? 29.97L : 25.0L;
}

char NormLetter(TvStandard tv)
{
    return tv == TvStandard::Ntsc ? 'n' : 'p';
}

int FormatWidth(int format)
{
    switch (format) {
    case kFormatVcd: return 352;
    case kFormatSvcd: return 480;
    case kFormatVcdStills:
    case kFormatSvcdStills: return 704;
    default: return 0;
    }
}

int FormatHeight(int format, int frameRateCode)
{
    const bool ntsc = frameRateCode == kFrameRate2997;
    switch (format) {
    case kFormatVcd: return ntsc ? 240 : 288;
    case kFormatSvcd:
    case kFormatVcdStills:
    case kFormatSvcdStills: return ntsc ? 480 : 576;
    default: return 0;
    }
}

void ApplyModePreset(DiscMode mode, AdvancedOptions &options)
{
    if (mode == DiscMode::Vcd) {
        options.InterlaceMode = 1;
        options.Reduction4x4 = 1;
        options.Reduction2x2 = 1;
    } else if (mode == DiscMode::Svcd) {
        options.InterlaceMode = 0;
        options.Reduction4x4 = 4;
        options.Reduction2x2 = 4;
    }
}

std::int32_t EncoderOptions::word(int offset) const
{
    const auto b = [this, offset](int i) { return std::uint32_t(bytes[size_t(offset + i)]); };
    return std::int32_t(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
}

void EncoderOptions::setWord(int offset, std::int32_t value)
{
    const auto v = std::uint32_t(value);
    for (int i = 0; i < 4; ++i)
        bytes[size_t(offset + i)] = std::uint8_t(v >> (8 * i));
}

EncoderOptions EncoderOptions::make(const AdvancedOptions &o, TvStandard tv)
{
    EncoderOptions r;
    r.setWord(0, 2);
    r.setWord(8, o.Quantisation);
    r.setWord(12, 100);
    r.setWord(16, o.InterlaceMode);
    r.setWord(24, o.Reduction4x4);
    r.setWord(28, o.Reduction2x2);
    r.bytes[48] = std::uint8_t(NormLetter(tv));
    r.setWord(96, o.QuantisationReduction);
    r.setWord(100, o.NoiseReduction);
    return r;
}

} // namespace vistrola
