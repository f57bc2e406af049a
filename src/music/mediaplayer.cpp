#include "mediaplayer.h"

#include <QFileInfo>

namespace vf {

void SilentPlayer::play()
{
    const QFileInfo file(fileName_);
    state_ = file.isFile() && file.isReadable() ? kPlaying : kStopped;
}

}  // namespace vf
