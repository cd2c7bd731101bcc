// The connection layer and its receiver engine.
//
// A CMessageLayer is one TCP endpoint of the platform protocol: a client
// connection, a listening server, or one connection that a listening server
// accepted. It sends messages as frames (with their large body, when they
// have one), holds a reference to each sent message until the transport has
// written it, runs repeat timers, and reports connections, closes, received
// messages, timers and user data to its IMessageHandler.
//
// The receiver engine (StartEngine/StopEngine) runs the network side of every
// layer on a few receiver threads, one for the DAV unit. It is shared, not
// owned: every StartEngine holds it and every StopEngine lets go of one
// hold, and it stops only when its last holder stops it. The DAV unit holds
// it from EAS_Init to EAS_Clean, so a host that opens layers of its own
// starts the engine as well (before or after EAS_Init), keeps them working
// across the unit's start and shutdown, and stops it after deleting them.
// While nobody holds the engine, SendMsg refuses (-1): no answer could be
// received. A receiver polls the transport objects one at a time while it
// holds the poll lock, so every onConnect, onClose, onMessage and onTimeout
// of every handler runs on a receiver thread with the poll lock held;
// onUserData runs on a receiver thread before its next poll, under the poll
// lock as well. No transport lock, no engine list lock and no map lock of a
// layer is held while a handler runs.
//
// Typical use of a client:
//
//     CMessageLayer* layer = new CMessageLayer(CMessageLayer::CLIENT, handler, NULL);
//     if (layer->Connect("10.0.0.5", 9000, 5000) == 0) {  // from a worker thread
//         msg->addRef();
//         layer->SendMsg(msg, false);   // the layer keeps its own reference
//         msg->release();
//     }
//     TimerId t = layer->SetTimer(20000, 20000, MY_TIMER);  // handler->onTimeout
//     ...
//     delete layer;   // waits for a poll in progress; no callback after it
//
// Deleting a layer: any thread may delete a layer, including a handler from
// inside a callback of another layer (the poll, registry and user-data locks
// let their holder take them again). The deletion waits for a poll in
// progress, and no callback of the layer runs once the destructor returns. A
// handler must never delete the layer whose callback is running, with one
// exception: an accepted connection may be deleted from its own onClose and
// onTimeout. Accepted connections must be deleted before their listening
// layer.
#ifndef MESSAGELAYER_H
#define MESSAGELAYER_H

#include <deque>
#include <map>

#include "../zuvodirurad_standin/DMutex.h"
#include "../QB_API/QB_Export.h"
#include "../QB_API/platform.h"
#include "../zuvodirurad_standin/TPTransport.h"
#include "../Utils/IDGenerator.h"
#include "../Utils/ThreadBase.h"
#include "CmdParser.h"

class CFLMessage;
class CMessageLayer;

// The peer of a new connection; valid only during the call that receives it.
struct FERRIN_API PeerInfo {
    int connId;      // the transport's connection id
    const char* ip;  // numeric address text
    int port;
};

// A timer id as SetTimer returns it and onTimeout reports it.
typedef long TimerId;

// What a layer reports. Every operation returns an int that the layer
// ignores; the defaults do nothing and return 0. Calls arrive on a receiver
// thread (see the top of this file).
class FERRIN_API IMessageHandler {
public:
    virtual ~IMessageHandler() {}
    // A listening layer was offered a new connection: accept it with
    // layer->NewConnect(peer, handler) inside this call. On a client never
    // called.
    virtual int onConnect(CMessageLayer* layer, const PeerInfo* peer) {
        (void)layer;
        (void)peer;
        return 0;
    }
    // layer's connection was closed by the peer or by an error (not by
    // Close()). The layer stays; a client may Connect again. Its unwritten
    // sends have been released.
    virtual int onClose(CMessageLayer* layer) {
        (void)layer;
        return 0;
    }
    // A message arrived on layer. body is its large body (Content-Length
    // bytes and a NUL) or null when the whole body is inside the frame; it is
    // valid during the call only. The layer holds a reference to msg during
    // the call: add one to keep it.
    virtual int onMessage(CMessageLayer* layer, CFLMessage* msg, char* body) {
        (void)layer;
        (void)msg;
        (void)body;
        return 0;
    }
    // Timer id of layer is due; context is the value given to SetTimer. A
    // timer cancelled from another thread may still be reported once.
    virtual int onTimeout(CMessageLayer* layer, TimerId id, long context) {
        (void)layer;
        (void)id;
        (void)context;
        return 0;
    }
    // userData was queued for layer with SendUserData; the pointer stays the
    // sender's.
    virtual int onUserData(CMessageLayer* layer, void* userData) {
        (void)layer;
        (void)userData;
        return 0;
    }
};

// Messages sent and not yet written, by send id.
typedef std::map<int, CFLMessage*> MsgMap;
// A listening layer's accepted connections, by connection id.
typedef std::map<int, CMessageLayer*> BeanMap;
// A listening layer's timers set by accepted connections, by timer id.
typedef std::map<long, CMessageLayer*> ServerTimerMap;

class FERRIN_API CMessageLayer : public ITPListener, public ICmdListener {
public:
    enum MODE { CLIENT = 0, SERVER = 1 };

    // CLIENT: a client with its own transport object (server is ignored).
    // SERVER with server == null: a listening server. SERVER with a listening
    // layer as server: an accepted connection (NewConnect makes these). The
    // handler is not owned. Every layer gets a process-wide id and is
    // registered; clients and listening servers join the poll list.
    CMessageLayer(MODE mode, IMessageHandler* handler, CMessageLayer* server);
    // An inert layer: every operation fails or does nothing.
    CMessageLayer();
    // Unregisters and closes the layer, releases its unwritten messages and,
    // once no poll is in progress, takes its transport object off the poll
    // list and deletes it (an accepted connection cancels its timers on the
    // shared server object instead). See the top of the file for the rules.
    ~CMessageLayer() override;

    // Client only: connects to ip:port (numeric address), blocking the
    // calling thread for at most timeout ms; no engine lock is held
    // meanwhile, but a call from a handler callback blocks its receiver
    // thread, so connect from a worker thread. A previous connection is
    // closed first and its unwritten messages released; the cutter starts
    // empty. The receiver polls the new connection from the moment the
    // transport made it, so its messages and its close may be reported
    // before Connect() returns. A Close() from another thread gives the
    // connect up at once. 0, or -1 when there is no client object, the
    // connect failed, or the new connection was reported closed or given up
    // meanwhile (the layer then stays unconnected); after a failed connect
    // errno holds the reason the transport left (ECANCELED for a connect
    // given up in its wait, ECONNRESET for a connection closed or given up
    // right after the transport made it).
    int Connect(const char* ip, int port, int timeout);
    // Listening server only: listens on ip:port. 0, or -1.
    int Listen(const char* ip, int port);
    // On a listening layer, from its handler's onConnect: a new accepted
    // connection for peer with handler (this layer's handler when null),
    // connected. The caller owns and deletes it (before this layer). Null on
    // any other layer or when out of memory.
    CMessageLayer* NewConnect(const PeerInfo* new_connect, IMessageHandler* handler);
    // Closes the connection silently (no onClose) and releases the messages
    // not yet written; on a client whose Connect() is in progress on another
    // thread, gives that connect up (it returns -1 at once). 0; a second
    // Close does nothing.
    int Close();
    // Sends msg as one frame (header and inline body, or header and large
    // body) and holds a reference to it until the transport has written it.
    // With reuse the frame built by the last send is sent again. 0 on
    // success; -1 while the engine is not running, without transport
    // object, message or connection, or when the frame cannot be built; -2
    // when the pending-byte limit is reached; -3 for reuse of a large body
    // never sent; the transport's negative result when it refuses the send.
    // The caller keeps its own reference either way. Any thread.
    int SendMsg(CFLMessage* msg, bool reuse);
    // Starts a repeat timer: onTimeout(layer, id, context) after delay ms,
    // then every interval ms, until CancelTimer. Returns its id; 0 without a
    // transport object, -1 when it could not be started. Any thread.
    TimerId SetTimer(int interval, int delay, int context);
    // Stops timer id. Any thread (see onTimeout for a late report).
    void CancelTimer(TimerId id);

    bool IsConnected();
    uint32 ID() { return m_ID; }
    IMessageHandler* GetHandler() { return m_handler; }
    // Limit on frame bytes sent and not yet written (size > 0; 0, the
    // default, means none): SendMsg then returns -2.
    void SetMaxSendBufferSize(int size);
    // True while that limit is reached, so that SendMsg refuses with -2.
    bool SendLimitReached();
    // Memory the sends not yet written hold: for each, its message object
    // (counted as the message and frame records every message that can be
    // sent is made of, a lower bound for the classes that add fields) and
    // the large-body buffers it owns.
    size_t PendingMemory();
    // The send id of the oldest send not yet written, in *id: false when
    // every send has been written. The transport writes a connection's sends
    // in order, so a change of this id means that the peer took bytes.
    bool OldestPendingSend(int* id);
    // Limit on queued sends per connection in the transport (num > 0).
    void SetMaxDataQueueLength(int num);
    // Socket send and receive buffer sizes (each applied when > 0).
    void SetSocketBufferSize(int snd_size, int rcv_size);

    // Holds the engine (see the top of this file). The first hold starts the
    // transport library with an empty poll list, before the holder makes
    // its first layer; every hold then starts receiver threads until the
    // engine runs num of them (none for num <= 0), so it runs as many as the
    // largest num asked for since it started. Never from a callback.
    static void StartEngine(int num);
    // Lets go of one hold; nothing without one. The last hold stops and
    // deletes every receiver thread, empties the poll list and releases the
    // transport library: the holder deletes its layers first. Never from a
    // callback.
    static void StopEngine();
    // Queues userData for the handler of layer layerId; a receiver hands it
    // to onUserData before its next poll. Dropped when no such layer exists
    // by then. The pointer is neither copied nor freed. Any thread.
    static void SendUserData(uint32 layerId, void* userData);

    // Transport callbacks, made by the transport inside a poll.
    int onData(int engine, int connId, const char* data, int len) override;
    int onClose(int engine, int connId) override;
    int onConnect(int engine, int connId, const char* ip, int port) override;
    int onSendDataAck(int engine, int connId, int id, int sendLen) override;
    int onSendStatus(int engine, int connId, int id, int status) override;
    int onTimeout(int id, int context) override;
    // Cutter callbacks: a received message goes to the handler's onMessage.
    int onPDU(int engineId, int connId, CFLMessage* pdu) override;
    int onPDUWithBody(int engineId, int connId, CFLMessage* pdu, char* body) override;

    CMessageLayer(const CMessageLayer&) = delete;
    CMessageLayer& operator=(const CMessageLayer&) = delete;

private:
    friend struct MessageLayerTestAccess;

    FERRIN_LOCAL void createObjects(CMessageLayer* server);
    FERRIN_LOCAL CMessageLayer* acceptedLayer(int connId);
    FERRIN_LOCAL void setConnected(bool connected);
    FERRIN_LOCAL void handleAck(int id);
    FERRIN_LOCAL void releasePending();
    FERRIN_LOCAL int sendFrame(CFLMessage* msg, bool reuse);
    FERRIN_LOCAL void dropAcceptedTimers();

    MODE m_mode;
    CMessageLayer* m_listenLayer;  // accepted connection: its listening layer
    ITPObject* m_TPObject;         // sends, timers, closing
    bool m_connected;              // accessed atomically
    TPTCPClient* m_client;         // a client's own transport object
    IMessageHandler* m_handler;    // not owned
    CFLCmdParser* m_parser;        // owned; none on a listening layer
    MsgMap m_msg_map;
    qrn::DMutex m_map_mtx;  // guards m_msg_map and m_sendBufferLength
    TPTCPServer* m_server;  // listening layer: own; accepted: the listening layer's
    int m_conn_id;          // accepted connection's id, else 0
    BeanMap m_beans;
    qrn::DMutex m_bean_mtx;  // guards m_beans
    uint32 m_ID;
    int m_maxSendBuffSize;
    int m_sendBufferLength;
    ServerTimerMap m_timer_map;
    qrn::DMutex m_timer_map_mtx;  // guards m_timer_map
};

#endif
