#pragma once
// libavformat, loaded when a file is first read or written through it. The library and the ones
// it needs (network, TLS, disc and archive libraries: about 40 of them) take about a third of the
// program's start-up to map and relocate, and most runs never open a container: a disc's album is
// encoded by libavcodec alone and multiplexed by mplex. Music files (TMp3util) and the MP4 export
// (Mp4Writer) call libavformat through this table; nothing else in the program links it.

#include <QString>

extern "C" {
#include <libavformat/avformat.h>
}

namespace vistrola {

// The libavformat functions the program calls, each under its own name.
#define VISTROLA_AVFORMAT_FUNCTIONS(X)                                                                                 \
    X(avformat_version)                                                                                                \
    X(avformat_open_input)                                                                                             \
    X(avformat_find_stream_info)                                                                                       \
    X(avformat_close_input)                                                                                            \
    X(av_find_best_stream)                                                                                             \
    X(av_read_frame)                                                                                                   \
    X(avformat_alloc_output_context2)                                                                                  \
    X(avformat_new_stream)                                                                                             \
    X(avformat_free_context)                                                                                           \
    X(avformat_write_header)                                                                                           \
    X(av_interleaved_write_frame)                                                                                      \
    X(av_write_trailer)                                                                                                \
    X(avio_open)                                                                                                       \
    X(avio_closep)

struct AvFormatLib {
#define VISTROLA_AVFORMAT_POINTER(name) decltype(&::name) name = nullptr;
    VISTROLA_AVFORMAT_FUNCTIONS(VISTROLA_AVFORMAT_POINTER)
#undef VISTROLA_AVFORMAT_POINTER
};

// The library of the major version this program was built against, loaded on the first call (any
// thread); null, with the reason in `error`, when it is missing, another version, or lacks one of
// the functions. The answer of the first call stands for the whole process.
const AvFormatLib *AvFormat(QString *error);

} // namespace vistrola
