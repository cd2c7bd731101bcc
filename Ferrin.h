// The DAV unit's interface to its host program.
//
// The host configures the unit (EAS_Init), registers it with its PCS
// (EAS_RegisterPCS), adds and removes the PTS picture servers
// (EAS_AddPTS, EAS_DeletePTS), sends peccancy alarms (EAS_SendAlarm2PCS) and
// installs three callbacks through which the unit reports connection states,
// the PTS lists the PCS pushes, and every vehicle picture record a PTS sends.
//
// The records are plain structures with the platform's natural alignment (no
// packing); their layout is part of the binary interface. Text fields are
// NUL-terminated character arrays whose width includes the terminator.
//
// Threading: the functions are called on host threads. Every callback runs on
// the unit's receiver thread; the pointers a callback receives are valid only
// during the call, so the host copies what it keeps. A callback may call the
// other functions, for instance add and delete PTS servers (its own PTS
// included); EAS_Init and EAS_Clean refuse with -1 inside a callback.
#ifndef FERRIN_H
#define FERRIN_H

#ifndef __cplusplus
#error "Ferrin.h is a C++ header (its records are passed by reference): compile the host as C++17 or later"
#endif

#include "FerrinVersion.h"
#include "QB_API/QB_Export.h"

// Logging and version.
//
// The unit logs through the base library's process-wide log,
// qrn::DPrintLog (zuvodirurad_standin/DPrintLog.h, installed as
// <ferrin/zuvodirurad_standin/DPrintLog.h>). By default every record goes to
// standard error as one line "[level] file:line function: message" (file
// being the source file's base name). A host takes the records itself with
//     qrn::DPrintLog::instance()->SetSink(sink, ctx);   // null: standard error again
// (the sink gets the file, line, function, an empty module name, the level
// and the message without its line feed, cut at 4095 characters; it runs on
// the thread that logs, under the log's lock, so it must not wait for
// another thread that may log) and drops the records below a level with
//     qrn::DPrintLog::instance()->SetLevel(level);      // default 0: all
// The unit's levels: 4 for events (connections made, lost or refused,
// registration and login sent and answered, heartbeats, messages received,
// a full alarm queue), 6 for the refusals (the PCS refuses the
// registration, a PTS refuses the login, a PCS or PTS address or port that
// can never be connected) and for the line of every alarm sent. So
// SetLevel(5) keeps only the level-6 lines and SetLevel(7) silences the
// unit. The file argument is the source file's path below the source
// root ("PCSHandler/PCSHandler.cpp"), never a path of the building machine.
// Nothing in the library writes log files, and no password is ever logged.
// The log and its settings are shared with everything in the process that
// uses the base library.
//
// Version: FerrinVersion.h (included here) defines FERRIN_VERSION_MAJOR,
// FERRIN_VERSION_MINOR, FERRIN_VERSION_PATCH and FERRIN_VERSION_STRING
// ("1.0.0") of the headers; CFLMessage::GetLibInfo() gives the text of the
// library that is loaded ("ferrin message library 1.0.0, built ...").

// A 64-bit unsigned integer, whatever its name says.
typedef unsigned long long pic_uint32;

// Argument of EAS_Init.
struct SDK_Config {
    int pcsRefreshTime;  // seconds between refresh checks of the PCS connection (negative: 0)
    int ptsRefreshTime;  // seconds between refresh checks of each PTS connection (negative: 0)
    char logLevel;       // carried only; nothing in the unit reads it
};

// One PTS server: argument of EAS_AddPTS and the record of the PTS-update
// callback.
struct PtsInfo {
    char _ip[64];   // first address
    int _serverId;  // the PTS's server id in the platform
    char _ipy[64];  // second address, tried when the first cannot be reached; may be empty
    int _port;      // TCP port of the PTS's message service
    int picPort;    // picture port of the first address (kept, not used for connecting)
    int picPorty;   // picture port of the second address
    int status;     // not read; 0 in the records the unit hands to the host
};

// One peccancy alarm: argument of EAS_SendAlarm2PCS.
struct AlarmInfo {
    char _deviceId[32];             // capturing device
    int _channel;                   // channel number
    int _type;                      // alarm (peccancy) type
    char _ptsIp[64];                // first address of the PTS that holds the pictures
    char _ptsIpy[64];               // its second address
    int _picPort;                   // picture port at _ptsIp
    int _picPorty;                  // picture port at _ptsIpy
    int _nlicentype;                // plate type, sent as the plate colour
    int _carcolor;                  // vehicle colour
    int _nCarLogo;                  // vehicle logo (brand) code
    int _nWay;                      // lane number
    char _picUrl[6][256];           // up to six picture URLs or paths
    pic_uint32 _ulPicGroupStoreID;  // storage id of the picture group (its low 32 bits travel)
    int _bNeedStore;                // 1 when the pictures are to be stored
    int _bStored;                   // 1 when the pictures are stored
    int _alarmLevel;                // alarm level
    pic_uint32 _alarmTime;          // alarm time (its low 32 bits travel)
    char _message[4096];            // alarm text
};

// One vehicle picture record, handed to the picture callback together with
// its size (3576).
struct ItsPictureInfo {
    char devId[64];
    int devChnId;
    char chnId[64];
    char devName[256];
    char devChnName[256];
    char carNum[32];  // plate number
    int carNumType;   // plate type
    int carNumColor;  // plate colour
    int carSpeed;
    int carType;
    int carColor;
    int carLen;
    int carDirect;                   // driving direction
    int wayId;                       // lane
    unsigned long long captureTime;  // as sent by the PTS
    unsigned long picGroupStoreID;   // storage id of the picture group
    int isNeedStore;
    int isStoraged;
    char captureOrg[256];
    char optOrg[256];
    char opteUser[256];
    char optNote[256];
    char img0Path[256];
    char img1Path[256];
    char img2Path[256];
    char img3Path[256];
    char img4Path[256];
    char img5Path[256];
    char imgPlatePath[256];
    int icarLog;     // vehicle logo code
    int iPlateLeft;  // plate rectangle
    int iPlateRight;
    int iPlateTop;
    int iPlateBottom;
};

static_assert(sizeof(SDK_Config) == 12, "SDK_Config layout");
static_assert(sizeof(PtsInfo) == 148, "PtsInfo layout");
static_assert(sizeof(AlarmInfo) == 5856, "AlarmInfo layout");
static_assert(sizeof(ItsPictureInfo) == 3576, "ItsPictureInfo layout");

// Values of the kind argument of the service callback and of the type
// argument of the PTS-update callback.
enum {
    MSGTYPE_PCS_STATUS = 0,
    MSGTYPE_PTS_STATUS = 1,
    MSGTYPE_PTSLIST_UPDATE = 2,
    MSGTYPE_PTS_DELET = 3,
};

// Values of the status argument of the service callback.
enum {
    SERVICE_OFFLINE = 0,
    SERVICE_ONLINE = 1,
};

// A connection state changed: id is -1 for the PCS, else the PTS's engine id;
// kind is MSGTYPE_PCS_STATUS or MSGTYPE_PTS_STATUS; status SERVICE_*.
typedef void (*fMsgServiceCallBack)(int id, int kind, int status, void* user);
// One PTS of a list from the PCS (type MSGTYPE_PTSLIST_UPDATE) or the
// deletion of one (MSGTYPE_PTS_DELET, only _serverId set); count is always 1.
typedef void (*fMsgPTSUpdateCallBack)(int type, PtsInfo* info, int count, void* user);
// A picture record of the PTS with engine id ptsId; picture is an
// ItsPictureInfo of size bytes. The result is ignored.
typedef int (*fPictureCallBack)(int ptsId, void* picture, int size, void* user);

extern "C" {

// Starts the unit with the two refresh intervals of config (a negative
// interval counts as 0: a check at every new second). It takes a hold on
// the connection layer's receiver engine (CMessageLayer::StartEngine), which
// its receiver thread runs. 0; -1 when its threads could not be started (the
// unit stays down), when it is started already, or from inside a callback.
FERRIN_API int EAS_Init(const SDK_Config& config);
// Stops the unit and frees everything it holds; the callbacks stay
// installed. It lets go of the unit's hold on the receiver engine: the
// engine is shared, so it goes on running for a host that holds it too
// (one StartEngine of the host's own, not yet stopped), and the host's own
// connection layers keep sending and receiving. Connects in progress (to a
// PCS or PTS that answers none) are given up, not waited for; a callback
// in progress is waited for, so the host must not hold anything a callback
// waits for. 0; -1 (nothing happens) from inside a callback.
FERRIN_API int EAS_Clean();
// Stores the PCS address, port and the unit's own server id; the unit
// connects and registers on its own; a later call replaces the PCS. The
// address is numeric IPv4 or IPv6 text (no name is looked up) and the port
// within 1..65535: an address or port that can never be connected is
// logged once, with the reason, and then never tried until a later call
// gives a usable one (the result is 0 all the same). -1 when the unit is
// not started or pcsIP is null or not terminated within 64 bytes, else 0.
FERRIN_API int EAS_RegisterPCS(char* pcsIP, int port, int easServerId);
// Adds a PTS (replacing one with the same _serverId). Its addresses and port
// are taken like those of EAS_RegisterPCS: one that can never be connected
// is logged once and never tried (the other, if usable, still is). The new
// engine id (1 or more), or -1 when the unit is not started or an address
// is not terminated within its field. A PTS it replaces is deleted as by
// EAS_DeletePTS, with the same wait.
FERRIN_API int EAS_AddPTS(const PtsInfo& ptsInfo);
// Deletes the PTS with this server id. -1 when the unit is not started,
// else 0 (also when no PTS matched). Called outside a callback, it returns
// only after a picture or service callback in progress for that PTS has
// returned, and none follows (it waits for that callback, so the host must
// not hold anything the callback waits for). Called from inside a callback,
// it does not wait.
FERRIN_API int EAS_DeletePTS(int ptsServerid);
// Queues an alarm for the PCS (nothing for a null record). -1 when the unit
// is not started, else 0.
FERRIN_API int EAS_SendAlarm2PCS(AlarmInfo* alarmInfo);
// The three setters store the callback with its user pointer (null switches
// the report off); they work in any state. Each returns 0. Called outside a
// callback, a setter returns only after every report that may still use the
// pair it replaced has returned, so the host may free the old user pointer's
// object then (it waits for a callback in progress, so the host must not hold
// anything that callback waits for). Called from inside a callback, it does
// not wait: the callbacks that are running may still use the old pair until
// they return.
FERRIN_API int EAS_SetMsgServiceCallBack(fMsgServiceCallBack cbMsgCallBack, void* user);
FERRIN_API int EAS_SetMsgPTSUpdateCallBack(fMsgPTSUpdateCallBack cbMsgCallBack, void* user);
FERRIN_API int EAS_SetPictureCallBack(fPictureCallBack cbPictureCallBack, void* user);
// Does nothing. Returns 0.
FERRIN_API int EAS_ForceFlush();
// Sets the account the unit logs in to every PTS with (defaults "xgwv" and
// "jqx"); PTS servers added afterwards use it. Each text holds at most 63
// characters. Works in any state; the unit never logs the password.
// 0, or -1 (nothing changes) for a null or longer text.
FERRIN_API int EAS_SetPTSAccount(const char* user, const char* password);

}  // extern "C"

#endif
