// The TCP transport: non-blocking POSIX sockets driven by Poll().
//
// A transport object is a client (TPTCPClient, one outgoing connection,
// connId 0) or a server (TPTCPServer, one listening socket and the
// connections it accepts, connId >= 1, never reused over the object's life).
// Every ITPListener callback is made from inside Poll() on the polling
// thread, never while the object's lock is held, so a callback may call any
// operation of the same object. Poll() is called by one thread at a time;
// every other operation may come from any thread at any time, including from
// inside a callback.
//
// Sending: Send() writes what the socket takes at once when nothing is
// queued before it, copies and queues the rest, and returns a send id that
// grows with every send on the object. When every byte of send k (and of the
// earlier sends of that connection) has been written, Poll() reports
// onSendDataAck(engine, connId, k, 0); acknowledgements may be coalesced to
// the highest finished id. When a connection closes for any reason, its
// outstanding sends are acknowledged with one acknowledgement of its last id.
// Writes use MSG_NOSIGNAL: a dead peer never raises SIGPIPE.
//
// Receiving: onData pieces are at most 65536 bytes, valid during the call
// only. onClose is reported once per connection that the peer or an error
// closed, after its last onData; never for Close(), CloseConnection(), a new
// Connect() or the destructor.
#ifndef TPTRANSPORT_H
#define TPTRANSPORT_H

#include <pthread.h>

#include "qrn_export.h"

// Which socket buffer SetSocketBufferSize() sets.
enum TPType { TP_SEND = 1, TP_RECEIVE = 2 };

// A lock handed to a transport object, which owns and deletes it.
class QRN_API CNewMutex {
public:
    virtual ~CNewMutex();
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

// A recursive CNewMutex: the holder may lock it again and then needs as many
// unlocks.
class QRN_API CThreadMutex : public CNewMutex {
public:
    CThreadMutex();
    ~CThreadMutex() override;
    void Lock() override;
    void Unlock() override;

    CThreadMutex(const CThreadMutex&) = delete;
    CThreadMutex& operator=(const CThreadMutex&) = delete;

private:
    pthread_mutex_t m_mutex;
};

// Receives the events of a transport object, always on the thread inside its
// Poll(). The first argument of each call is the engine id given to the
// object's constructor. Results are ignored; the defaults do nothing.
class QRN_API ITPListener {
public:
    virtual ~ITPListener();
    // Bytes received on connId (1..65536 of them), valid during the call only.
    virtual int onData(int engine, int connId, const char* data, int len);
    // connId was closed by the peer or by an error; reported once.
    virtual int onClose(int engine, int connId);
    // A server accepted connId from ip:port; its data follows this call.
    virtual int onConnect(int engine, int connId, const char* ip, int port);
    // Every send of connId up to and including send id `id` is finished;
    // sendLen is always 0.
    virtual int onSendDataAck(int engine, int connId, int id, int sendLen);
    // Never called by this transport.
    virtual int onSendStatus(int engine, int connId, int id, int status);
    // Timer `id` is due; context is the value given when it was scheduled.
    virtual int onTimeout(int id, int context);
};

class TPCore;

// Base of both transport objects. Not copyable; delete it only while no
// thread is inside its Poll() (the destructor closes every socket, drops every
// timer, deletes the mutex handed in and makes no callback).
class QRN_API ITPObject {
public:
    // Process-wide set-up before the first Poll() and release after the last
    // one; both idempotent, both return 0. Signal dispositions are left alone.
    static int Startup();
    static int Cleanup();

    virtual ~ITPObject();

    // Server only (the base returns -1): see TPTCPServer.
    virtual int CloseConnection(int connId);
    // Server only (the base returns -1): see TPTCPServer.
    virtual int Listen(const char* ip, int port, int reserved);
    // Client only (the base returns -1): see TPTCPClient.
    virtual int Connect(const char* ip, int port);
    // Sends len bytes on connId (0 on a client): written at once as far as
    // the socket takes them when nothing is queued, the rest copied and
    // queued; data may be reused when this returns. Returns
    // the send id (>= 0; wraps to 0 after INT_MAX), -1 when data is null, len
    // is negative, or connId is not an open connection, and -2 when the
    // connection already holds SetMaxQueueLength() unwritten sends.
    virtual int Send(int connId, const char* data, int len);
    // Client: closes its connection silently. Server: closes the listening
    // socket and every accepted connection silently. Returns 0.
    virtual int Close();
    // One non-blocking pass: accept (server), write queued bytes, read each
    // connection once (at most 65536 bytes), report acknowledgements and
    // closes, fire due timers.
    //
    // The result tells the receiver whether to come back at once:
    //   0  "served, poll me again": this pass read data from a connection,
    //      or accepted as many connections as one pass takes, so more is
    //      likely waiting. The receiver polls the object again before any
    //      other, without sleeping.
    //   1  nothing more is waiting now (or see below): the receiver moves on
    //      to its other objects and sleeps at the end of its cycle.
    // A run of 0 results lasts at most 100 ms: the first pass after that
    // answers 1 even if data keeps coming, so one connection that never runs
    // dry delays the receiver's other objects by at most that long. A Poll()
    // made from inside one of its own callbacks does nothing and returns 1.
    virtual int Poll();
    // Limit on unwritten sends per connection; num <= 0 removes it. Returns 0.
    virtual int SetMaxQueueLength(long num);

    // Time-out of the next Connect(); negative parts count as 0. Poll()
    // never waits, whatever this holds.
    void SetSelectTimeout(long sec, long usec);
    // SO_SNDBUF (TP_SEND) or SO_RCVBUF (TP_RECEIVE) for the current and all
    // later sockets of the object. 0, or -1 for a size <= 0 or another type.
    int SetSocketBufferSize(TPType type, int size);
    // Starts a repeat timer: onTimeout(id, context) from Poll() after `delay`
    // ms, then every `interval` ms until cancelled (interval <= 0 counts as
    // 1, delay < 0 as 0). Monotonic clock; after a stall a timer fires once
    // and is rescheduled from then. Returns the timer id (>= 1, unique in the
    // process), or -1 when out of memory. Safe inside onTimeout.
    long SchedureRepeatTimer(int interval, int delay, int context);
    // Stops timer id; 0, or -1 when it is not a timer of this object. Safe
    // inside onTimeout (a cancelled timer is not called again by this Poll).
    int CancelTimer(long id);

    ITPObject(const ITPObject&) = delete;
    ITPObject& operator=(const ITPObject&) = delete;

protected:
    // engine is echoed as the first callback argument; listener is not
    // owned; mutex is owned (a CThreadMutex is made when it is null).
    ITPObject(int engine, ITPListener* listener, CNewMutex* mutex, bool server);

    TPCore* m_core;
};

// One outgoing connection, connId 0.
class QRN_API TPTCPClient : public ITPObject {
public:
    TPTCPClient(int engine, ITPListener* listener, CNewMutex* mutex);
    ~TPTCPClient() override;

    // Closes any previous connection silently (a pending onClose of it is
    // dropped), then connects to ip:port (numeric IPv4/IPv6 text only, no
    // name lookup), blocking for at most the select time-out without holding
    // the object's lock. A Close() or another Connect() from another thread
    // overtakes it: the wait ends at once. 0 on success, -1 on failure,
    // time-out, or when overtaken; errno then tells why (the socket's error,
    // ETIMEDOUT, EINVAL for an address that is not numeric or a port outside
    // 1..65535, ECANCELED when overtaken, or the error that kept it from
    // making the wake-up of its wait, an eventfd held while it waits). Needs
    // no Close() after the peer closed the previous connection.
    int Connect(const char* ip, int port) override;
};

// A listening socket and the connections it accepts.
class QRN_API TPTCPServer : public ITPObject {
public:
    TPTCPServer(int engine, ITPListener* listener, CNewMutex* mutex);
    ~TPTCPServer() override;

    // Closes accepted connection connId silently (unsent data dropped and
    // acknowledged); 0, or -1 when it is not an open connection.
    int CloseConnection(int connId) override;
    // Binds ip:port (numeric IPv4/IPv6 text; null or "" for every IPv4
    // address) with SO_REUSEADDR and listens; `reserved` is ignored. 0, or -1
    // on failure or when already listening. Accepts happen inside Poll().
    int Listen(const char* ip, int port, int reserved) override;
};

#endif
