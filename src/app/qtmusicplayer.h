#pragma once
// The desktop program's music player, on Qt Multimedia (QMediaPlayer + QAudioOutput).

#include "model/musicplayer.h"

#include <memory>

namespace vistrola {

std::unique_ptr<TMusicPlayer> CreateMusicPlayer();

} // namespace vistrola
