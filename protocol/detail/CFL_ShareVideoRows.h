// The "Video" element of the two share-video documents (the client's and the
// function server's request): the texts "Message" and "Name", then one
// "VideoList" element per shared video,
//
//   <Video>
//     <Message>..</Message><Name>..</Name>
//     <VideoList id=".." type=".." subStream=".." mobile="..">
//       <planID>..</planID><playbackTime>..</playbackTime>
//     </VideoList>
//   </Video>
//
// for any request class Req with the members _message, _name and _videoList
// (a list of Req::_video records with _cameraId, _type, _subStream,
// _isMobile, _planID and _playbacktime). The numbers of a record travel as
// unsigned 32-bit attributes, the plan and the playback time as unsigned
// 64-bit values, read only where present (a record starts zeroed).
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_SHAREVIDEOROWS_H
#define CFL_SHAREVIDEOROWS_H

#include "../codec/CFL_CtcCodec.h"

namespace cfl {

template <class Req>
struct ShareVideoRows {
    typedef typename Req::_video Video;

    ShareVideoRows()
        : texts{ctcValue("Message", &Req::_message), ctcValue("Name", &Req::_name)},
          videoRows{
              ctcAttr("id", &Video::_cameraId),
              ctcAttr("type", &Video::_type).writeUnsigned().readUnsigned(),
              ctcAttr("subStream", &Video::_subStream).writeUnsigned().readUnsigned(),
              ctcAttr("mobile", &Video::_isMobile).writeUnsigned().readUnsigned(),
              ctcValue("planID", &Video::_planID).ifPresent(),
              ctcValue("playbackTime", &Video::_playbacktime).ifPresent(),
          },
          videos("VideoList", videoRows) {}

    const CtcRow<Req> texts[2];
    const CtcRow<Video> videoRows[6];
    const CtcList<Video> videos;

    // The element "Video" with the texts and the records of req, as the last
    // child of the current element. Throws as CTCXml does.
    void write(CTCXml& doc, const Req& req) const {
        ctcNew(doc, "Video", [&](CTCXml& d) {
            ctcWriteRows(d, req, texts);
            videos.write(d, req._videoList);
            return 0;
        });
    }
    // Reads the element "Video" of the current element back: the texts (cut
    // to their widths; a missing one throws), then the records appended to
    // req._videoList, counted in budget. 0, or -1 once the budget is spent.
    // Throws as CTCXml does (no "Video", no "Message" or "Name").
    int read(CTCXml& doc, Req& req, RecordBudget& budget) const {
        return ctcLevel(doc, "Video", Presence::Required, [&](CTCXml& d) {
            ctcReadRows(d, req, texts);
            return videos.read(d, req._videoList, budget);
        });
    }
};

// The rows of Req, built once.
template <class Req>
const ShareVideoRows<Req>& shareVideoRows() {
    static const ShareVideoRows<Req> rows;
    return rows;
}

}  // namespace cfl

#endif
