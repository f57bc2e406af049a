#include "mediaplayer.h"

#include <QFileInfo>

namespace vf::music {

void SilentPlayer::play()
{
    const QFileInfo file(fileName_);
    state_ = file.isFile() && file.isReadable() ? kPlaying : kStopped;
}

}  // namespace vf::music
