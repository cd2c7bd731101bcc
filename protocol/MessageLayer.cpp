#include "protocol/MessageLayer.h"

#include <errno.h>
#include <string.h>

#include <algorithm>
#include <new>
#include <set>
#include <vector>

#include "HTTP/ZQ_HTTP.h"
#include "QB_API/QB_OS.h"
#include "protocol/CFL_Message.h"
#include "protocol/detail/MessageEngine.h"

// ---- the engine's process-wide state --------------------------------------------
//
// Lock order: g_engine_mtx (StartEngine and StopEngine only) first, then
// g_thread_mtx (the poll lock) before g_layer_mtx, g_ud_mtx, g_vec_mtx and
// g_connect_mtx, which are never held together; a layer's own map locks
// innermost. Every handler callback runs with the poll lock held, and a
// handler may delete a layer or queue user data from inside one: the locks
// are recursive, so the deletion takes the poll lock again.

std::map<uint32, CMessageLayer*> g_layer_map;
std::deque<UserDataInfo> g_ud_vec;
std::deque<ITPObject*> g_tpo_vec;
std::deque<CNetReceiver*> g_vec_receiver;
qrn::DMutex g_layer_mtx;
qrn::DMutex g_ud_mtx;
qrn::DMutex g_thread_mtx;
qrn::DMutex g_vec_mtx;
IDGenerator g_MLIDG;

namespace {

// The holds on the engine (StartEngine calls not yet matched by a
// StopEngine) and the receiver list, under g_engine_mtx; SendMsg reads the
// count atomically.
qrn::DMutex g_engine_mtx;
int g_engine_holds = 0;

bool engineRunning() { return __atomic_load_n(&g_engine_holds, __ATOMIC_ACQUIRE) > 0; }

// Clients inside Connect() whose new connection has not been reported
// closed nor given up by Close(); under g_connect_mtx. The transport polls a
// new connection from the moment it made it, before Connect() returns: a
// close report that comes in that time takes the client out of this set
// (under the poll lock as well, which Connect() holds when it looks), and
// so does a Close() from another thread, which then closes the transport
// object, ending its wait. Connect() then leaves the layer unconnected
// instead of marking a dead connection connected.
std::set<const CMessageLayer*> g_connecting;
qrn::DMutex g_connect_mtx;

// Sleep between poll cycles and when there is nothing to poll, in ms.
const int kIdleSleepMs = 10;
// Size of a frame record's output buffer, which holds a large body's head.
const int kFrameBuffer = 9216;
// Bodies of this size or more travel behind the head as the large body.
const int kLargeBodyMin = 8192;

HTTPCommon* frameOf(CFLMessage* msg) { return msg != nullptr ? dynamic_cast<HTTPCommon*>(msg) : nullptr; }

// Frame bytes a pending message accounts for.
int frameLength(CFLMessage* msg) {
    HTTPCommon* frame = frameOf(msg);
    return frame != nullptr ? frame->getLength() : 0;
}

// Memory a pending message holds: its object, at least the message record
// and the frame record every message that can be sent is made of, and the
// buffers it owns for a large body (its own copy and the frame the layer
// assembled from it).
size_t heldMemory(const CFLMessage* msg) {
    size_t held = sizeof(CFLMessage) + sizeof(HTTPCommon);
    if (msg->_largeBody != nullptr && msg->_largeBodyLen > 0) held += (size_t)msg->_largeBodyLen;
    if (msg->_sendBuffer != nullptr && msg->_sendBufLen > 0) held += (size_t)msg->_sendBufLen;
    return held;
}

// Whether send id a was given out no later than send id b. A transport
// object's send ids grow by one per send and wrap from INT_MAX to 0, and the
// sends pending on a layer span far less than half of that range, so the
// ids are compared modulo 2^31, as serial numbers.
bool sentNoLaterThan(int a, int b) { return (((unsigned)b - (unsigned)a) & 0x7fffffffu) < 0x40000000u; }

// Hands every queued user-data entry to its layer's handler, under the poll
// lock like every other report: a layer is deleted only under that lock, so
// the layer looked up stays alive through the call, and a handler may delete
// other layers from inside onUserData whatever the number of receivers (the
// poll lock is always taken before the registry lock).
void deliverUserData() {
    {
        qrn::DMutexGuard queue(&g_ud_mtx);
        if (g_ud_vec.empty()) return;
    }
    qrn::DMutexGuard poll(&g_thread_mtx);
    for (;;) {
        UserDataInfo info;
        {
            qrn::DMutexGuard queue(&g_ud_mtx);
            if (g_ud_vec.empty()) return;
            info = g_ud_vec.front();
            g_ud_vec.pop_front();
        }
        CMessageLayer* layer = nullptr;
        {
            qrn::DMutexGuard registry(&g_layer_mtx);
            std::map<uint32, CMessageLayer*>::iterator it = g_layer_map.find(info.layerId);
            if (it != g_layer_map.end()) layer = it->second;
        }
        IMessageHandler* handler = layer != nullptr ? layer->GetHandler() : nullptr;
        if (handler != nullptr) handler->onUserData(layer, info.userData);
    }
}

void removeFromPollList(ITPObject* object) {
    qrn::DMutexGuard list(&g_vec_mtx);
    std::deque<ITPObject*>::iterator it = std::find(g_tpo_vec.begin(), g_tpo_vec.end(), object);
    if (it != g_tpo_vec.end()) g_tpo_vec.erase(it);
}

}  // namespace

// ---- construction and destruction ------------------------------------------------

CMessageLayer::CMessageLayer()
    : m_mode(CLIENT),
      m_listenLayer(nullptr),
      m_TPObject(nullptr),
      m_connected(false),
      m_client(nullptr),
      m_handler(nullptr),
      m_parser(nullptr),
      m_server(nullptr),
      m_conn_id(0),
      m_ID(0),
      m_maxSendBuffSize(0),
      m_sendBufferLength(0) {}

CMessageLayer::CMessageLayer(MODE mode, IMessageHandler* handler, CMessageLayer* server) : CMessageLayer() {
    m_mode = mode;
    m_handler = handler;
    try {
        createObjects(server);
    } catch (...) {
        // Out of memory: what exists is kept; a layer without a transport
        // object fails every operation.
    }
    m_ID = (uint32)g_MLIDG.getId();
    qrn::DMutexGuard registry(&g_layer_mtx);
    try {
        g_layer_map[m_ID] = this;
    } catch (...) {
        // Out of memory: the layer gets no user data.
    }
}

// Makes the transport object (or takes the listening layer's) and the cutter;
// a client or listening server joins the poll list.
void CMessageLayer::createObjects(CMessageLayer* server) {
    bool polled = false;
    if (m_mode == CLIENT) {
        m_client = new (std::nothrow) TPTCPClient(1, this, new (std::nothrow) CThreadMutex);
        m_TPObject = m_client;
        m_parser = new (std::nothrow) CFLCmdParser(1, 0, this);
        polled = m_client != nullptr;
    } else if (server != nullptr) {
        m_server = server->m_server;
        m_TPObject = m_server;
        m_listenLayer = server;
        m_parser = new (std::nothrow) CFLCmdParser(1, 0, this);
    } else {
        m_server = new (std::nothrow) TPTCPServer(1, this, new (std::nothrow) CThreadMutex);
        m_TPObject = m_server;
        polled = m_server != nullptr;
    }
    if (polled) {
        m_TPObject->SetSelectTimeout(0, 0);
        qrn::DMutexGuard list(&g_vec_mtx);
        g_tpo_vec.push_back(m_TPObject);  // if this throws, the object is never polled
    }
}

CMessageLayer::~CMessageLayer() {
    if (m_ID != 0) {
        qrn::DMutexGuard registry(&g_layer_mtx);
        g_layer_map.erase(m_ID);
    }
    bool ownsObject = m_TPObject != nullptr && m_listenLayer == nullptr;
    {
        // Waits for a poll in progress; no poll reaches this layer afterwards.
        qrn::DMutexGuard poll(&g_thread_mtx);
        Close();
        if (ownsObject) removeFromPollList(m_TPObject);
        releasePending();  // also what a callback sent while the close was under way
        if (m_listenLayer != nullptr && m_TPObject != nullptr) dropAcceptedTimers();
    }
    if (ownsObject) delete m_TPObject;  // deletes the mutex handed to it
    delete m_parser;
}

// Takes this accepted connection's timers out of its listening layer's map,
// then cancels them on the shared server object.
void CMessageLayer::dropAcceptedTimers() {
    std::vector<long> mine;
    {
        qrn::DMutexGuard timers(&m_listenLayer->m_timer_map_mtx);
        for (ServerTimerMap::iterator it = m_listenLayer->m_timer_map.begin();
             it != m_listenLayer->m_timer_map.end();) {
            if (it->second == this) {
                try {
                    mine.push_back(it->first);
                } catch (...) {
                    m_TPObject->CancelTimer(it->first);  // no room to defer it
                }
                it = m_listenLayer->m_timer_map.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (long id : mine) m_TPObject->CancelTimer(id);
}

// ---- connection management --------------------------------------------------------

bool CMessageLayer::IsConnected() { return __atomic_load_n(&m_connected, __ATOMIC_ACQUIRE); }

void CMessageLayer::setConnected(bool connected) { __atomic_store_n(&m_connected, connected, __ATOMIC_RELEASE); }

int CMessageLayer::Connect(const char* ip, int port, int timeout) {
    if (m_client == nullptr) return -1;
    {
        // Under the poll lock, so that no poll feeds bytes of the old
        // connection to the cutter between the close and the reset.
        qrn::DMutexGuard poll(&g_thread_mtx);
        m_client->Close();
        setConnected(false);
        if (m_parser != nullptr) m_parser->reset();
        qrn::DMutexGuard connecting(&g_connect_mtx);
        try {
            g_connecting.insert(this);
        } catch (...) {
            return -1;  // out of memory
        }
    }
    releasePending();
    if (timeout < 0) timeout = 0;
    m_client->SetSelectTimeout(timeout / 1000, (timeout % 1000) * 1000);
    int result = m_client->Connect(ip, port);  // blocks without any engine lock
    int reason = errno;
    m_client->SetSelectTimeout(0, 0);
    // Published under the poll lock, so that a close report is either seen
    // here or comes afterwards and clears the flag, and under the set's lock,
    // so that a Close() either gives the connect up here or finds the layer
    // connected.
    qrn::DMutexGuard poll(&g_thread_mtx);
    qrn::DMutexGuard connecting(&g_connect_mtx);
    bool closedMeanwhile = g_connecting.erase(this) == 0;
    if (result < 0 || closedMeanwhile) {
        errno = result < 0 ? reason : ECONNRESET;
        return -1;
    }
    setConnected(true);
    return 0;
}

int CMessageLayer::Listen(const char* ip, int port) {
    if (m_server == nullptr || m_listenLayer != nullptr) return -1;
    return m_server->Listen(ip, port, 1) < 0 ? -1 : 0;
}

CMessageLayer* CMessageLayer::NewConnect(const PeerInfo* new_connect, IMessageHandler* handler) {
    if (new_connect == nullptr || m_server == nullptr || m_listenLayer != nullptr) return nullptr;
    CMessageLayer* layer = new (std::nothrow) CMessageLayer(SERVER, handler != nullptr ? handler : m_handler, this);
    if (layer == nullptr) return nullptr;
    layer->setConnected(true);
    layer->m_conn_id = new_connect->connId;
    qrn::DMutexGuard beans(&m_bean_mtx);
    try {
        m_beans.insert(std::make_pair(new_connect->connId, layer));  // an earlier entry stays
    } catch (...) {
        // Out of memory: the connection gets no data; the layer still closes it.
    }
    return layer;
}

int CMessageLayer::Close() {
    bool connected = __atomic_exchange_n(&m_connected, false, __ATOMIC_ACQ_REL);
    if (!connected && m_client != nullptr) {
        bool giveUp;
        {
            qrn::DMutexGuard connecting(&g_connect_mtx);
            giveUp = g_connecting.erase(this) != 0;
            // Or its Connect() has just published the connection.
            if (!giveUp) connected = __atomic_exchange_n(&m_connected, false, __ATOMIC_ACQ_REL);
        }
        // Ends the transport's wait (or closes what it has just made):
        // Connect() fails.
        if (giveUp) m_client->Close();
    }
    if (!connected || m_TPObject == nullptr) return 0;
    if (m_listenLayer != nullptr && m_conn_id > 0) {
        m_server->CloseConnection(m_conn_id);
        qrn::DMutexGuard beans(&m_listenLayer->m_bean_mtx);
        BeanMap::iterator it = m_listenLayer->m_beans.find(m_conn_id);
        if (it != m_listenLayer->m_beans.end() && it->second == this) m_listenLayer->m_beans.erase(it);
    } else {
        m_TPObject->Close();
    }
    // The transport's last acknowledgement of this connection may not reach
    // this layer any more (an accepted connection has left the map): release
    // what is still pending now, so that it is not carried into a next
    // connection.
    releasePending();
    return 0;
}

// ---- sending ----------------------------------------------------------------------

int CMessageLayer::SendMsg(CFLMessage* msg, bool reuse) {
    if (!engineRunning() || m_TPObject == nullptr || msg == nullptr || !IsConnected()) return -1;
    HTTPCommon* frame = frameOf(msg);
    if (frame == nullptr) return -1;
    if (!reuse) {
        if (msg->_largeBody != nullptr) {
            frame->contentType = CONTENT_TYPE_OCTET_STREAM;
            frame->contentLength = msg->_largeBodyLen;
        }
        if (msg->serialize() < 0) return -1;
    }
    if (SendLimitReached()) return -2;
    int sendId = sendFrame(msg, reuse);
    if (sendId < 0) return sendId;

    msg->addRef();
    int length = frame->getLength();
    qrn::DMutexGuard map(&m_map_mtx);
    try {
        m_msg_map[sendId] = msg;
        m_sendBufferLength += length;
    } catch (...) {
        msg->release();  // sent, but not tracked
    }
    return 0;
}

// Hands the frame of msg to the transport: the send id, or a negative result.
int CMessageLayer::sendFrame(CFLMessage* msg, bool reuse) {
    HTTPCommon* frame = frameOf(msg);
    if (msg->_largeBody == nullptr) {
        if (frame->getLength() <= 0) return -1;  // nothing was ever built
        // A head announcing a large body that is not attached: the frame
        // buffer holds only the head, so the announced bytes do not exist.
        if (frame->contentLength >= kLargeBodyMin) return -1;
        return m_TPObject->Send(m_conn_id, frame->getString(), frame->getLength());
    }
    if (reuse) {
        if (msg->_sendBuffer == nullptr) return -3;
        return m_TPObject->Send(m_conn_id, msg->_sendBuffer, msg->_sendBufLen);
    }
    delete[] msg->_sendBuffer;
    msg->_sendBuffer = nullptr;
    msg->_sendBufLen = 0;
    // The head must announce exactly the large body that follows it.
    int total = frame->getLength();
    int bodyLen = msg->_largeBodyLen;
    if (frame->contentLength != bodyLen || bodyLen < 1 || total < bodyLen) return -1;
    int headLen = total - bodyLen;
    if (headLen <= 0 || headLen > kFrameBuffer) return -1;
    char* buffer = new (std::nothrow) char[(size_t)total + 1];
    if (buffer == nullptr) return -1;
    memcpy(buffer, frame->getString(), (size_t)headLen);
    memcpy(buffer + headLen, msg->_largeBody, (size_t)bodyLen);
    buffer[total] = 0;
    msg->_sendBuffer = buffer;
    msg->_sendBufLen = total;
    return m_TPObject->Send(m_conn_id, buffer, total);
}

// Releases the sends written up to and including send id `id`: those sent
// no later than it, which across the wrap of the ids is not the same as the
// keys up to it.
void CMessageLayer::handleAck(int id) {
    qrn::DMutexGuard map(&m_map_mtx);
    if (m_msg_map.find(id) == m_msg_map.end()) return;
    for (MsgMap::iterator it = m_msg_map.begin(); it != m_msg_map.end();) {
        if (!sentNoLaterThan(it->first, id)) {
            ++it;
            continue;
        }
        m_sendBufferLength -= frameLength(it->second);
        it->second->release();
        it = m_msg_map.erase(it);
    }
    if (m_sendBufferLength < 0) m_sendBufferLength = 0;
}

void CMessageLayer::releasePending() {
    MsgMap pending;
    {
        qrn::DMutexGuard map(&m_map_mtx);
        pending.swap(m_msg_map);
        m_sendBufferLength = 0;
    }
    for (MsgMap::value_type& entry : pending) entry.second->release();
}

// ---- timers and settings -------------------------------------------------------------

TimerId CMessageLayer::SetTimer(int interval, int delay, int context) {
    if (m_TPObject == nullptr) return 0;
    if (m_listenLayer == nullptr) return m_TPObject->SchedureRepeatTimer(interval, delay, context);
    // Recorded under the map lock before the timer can be reported.
    qrn::DMutexGuard timers(&m_listenLayer->m_timer_map_mtx);
    long id = m_TPObject->SchedureRepeatTimer(interval, delay, context);
    if (id > 0) {
        try {
            m_listenLayer->m_timer_map[id] = this;
        } catch (...) {
            m_TPObject->CancelTimer(id);
            return -1;
        }
    }
    return id;
}

void CMessageLayer::CancelTimer(TimerId id) {
    if (m_TPObject == nullptr) return;
    if (m_listenLayer != nullptr) {
        qrn::DMutexGuard timers(&m_listenLayer->m_timer_map_mtx);
        m_listenLayer->m_timer_map.erase(id);
    }
    m_TPObject->CancelTimer(id);
}

void CMessageLayer::SetMaxSendBufferSize(int size) {
    if (size <= 0) return;
    qrn::DMutexGuard map(&m_map_mtx);
    m_maxSendBuffSize = size;
}

bool CMessageLayer::SendLimitReached() {
    qrn::DMutexGuard map(&m_map_mtx);
    return m_maxSendBuffSize > 0 && m_sendBufferLength >= m_maxSendBuffSize;
}

size_t CMessageLayer::PendingMemory() {
    qrn::DMutexGuard map(&m_map_mtx);
    size_t held = 0;
    for (const MsgMap::value_type& entry : m_msg_map) held += heldMemory(entry.second);
    return held;
}

bool CMessageLayer::OldestPendingSend(int* id) {
    qrn::DMutexGuard map(&m_map_mtx);
    if (m_msg_map.empty()) return false;
    // Ids wrap: the oldest is the one sent no later than every other.
    int oldest = m_msg_map.begin()->first;
    for (const MsgMap::value_type& entry : m_msg_map)
        if (sentNoLaterThan(entry.first, oldest)) oldest = entry.first;
    *id = oldest;
    return true;
}

void CMessageLayer::SetMaxDataQueueLength(int num) {
    if (num <= 0) return;
    if (m_client != nullptr)
        m_client->SetMaxQueueLength(num);
    else if (m_server != nullptr)
        m_server->SetMaxQueueLength(num);
}

void CMessageLayer::SetSocketBufferSize(int snd_size, int rcv_size) {
    if (m_TPObject == nullptr) return;
    if (snd_size > 0) m_TPObject->SetSocketBufferSize(TP_SEND, snd_size);
    if (rcv_size > 0) m_TPObject->SetSocketBufferSize(TP_RECEIVE, rcv_size);
}

// ---- transport and cutter callbacks ----------------------------------------------------

// The accepted connection of connId on a listening layer, or null. It stays
// alive after the lookup: it is deleted only under the poll lock, which the
// calling poll holds.
CMessageLayer* CMessageLayer::acceptedLayer(int connId) {
    qrn::DMutexGuard beans(&m_bean_mtx);
    BeanMap::iterator it = m_beans.find(connId);
    return it != m_beans.end() ? it->second : nullptr;
}

int CMessageLayer::onData(int, int connId, const char* data, int len) {
    CMessageLayer* layer = m_mode == SERVER ? acceptedLayer(connId) : this;
    if (layer != nullptr && layer->m_parser != nullptr) layer->m_parser->parse(data, len);
    return 0;
}

int CMessageLayer::onClose(int, int connId) {
    CMessageLayer* layer = this;
    if (m_mode == SERVER) {
        qrn::DMutexGuard beans(&m_bean_mtx);
        BeanMap::iterator it = m_beans.find(connId);
        if (it != m_beans.end()) {
            layer = it->second;
            m_beans.erase(it);
        }
    }
    if (layer->m_mode == CLIENT) {
        qrn::DMutexGuard connecting(&g_connect_mtx);
        g_connecting.erase(layer);
    }
    layer->setConnected(false);
    layer->releasePending();
    if (layer->m_handler != nullptr) layer->m_handler->onClose(layer);  // may delete an accepted layer
    return 0;
}

int CMessageLayer::onConnect(int, int connId, const char* ip, int port) {
    if (m_parser != nullptr) m_parser->reset();
    if (m_handler == nullptr) return 0;
    PeerInfo peer;
    peer.connId = connId;
    peer.ip = ip;
    peer.port = port;
    m_handler->onConnect(this, &peer);
    return 0;
}

int CMessageLayer::onSendDataAck(int, int connId, int id, int sendLen) {
    if (sendLen != 0) return 0;
    CMessageLayer* layer = m_mode == SERVER ? acceptedLayer(connId) : this;
    if (layer != nullptr) layer->handleAck(id);
    return 0;
}

int CMessageLayer::onSendStatus(int, int, int, int) { return 0; }

int CMessageLayer::onTimeout(int id, int context) {
    CMessageLayer* layer = this;
    TimerId timer = id;
    if (m_mode == SERVER) {
        qrn::DMutexGuard timers(&m_timer_map_mtx);
        ServerTimerMap::iterator it = m_timer_map.find(timer);
        if (it == m_timer_map.end()) {
            // The transport reports ids cut to an int: match on that, too.
            for (it = m_timer_map.begin(); it != m_timer_map.end() && (int)it->first != id; ++it) {
            }
        }
        if (it != m_timer_map.end()) {
            layer = it->second;
            timer = it->first;
        }
    }
    if (layer->m_handler != nullptr) layer->m_handler->onTimeout(layer, timer, context);
    return 0;
}

int CMessageLayer::onPDU(int, int, CFLMessage* pdu) {
    if (m_handler != nullptr) m_handler->onMessage(this, pdu, nullptr);
    return 0;
}

int CMessageLayer::onPDUWithBody(int, int, CFLMessage* pdu, char* body) {
    if (m_handler != nullptr) m_handler->onMessage(this, pdu, body);
    return 0;
}

// ---- the receiver engine ----------------------------------------------------------------

void CMessageLayer::StartEngine(int num) {
    qrn::DMutexGuard engine(&g_engine_mtx);
    if (g_engine_holds == 0) {
        ITPObject::Startup();
        {
            qrn::DMutexGuard list(&g_vec_mtx);
            g_tpo_vec.clear();
        }
        g_vec_receiver.clear();
    }
    __atomic_store_n(&g_engine_holds, g_engine_holds + 1, __ATOMIC_RELEASE);
    while ((int)g_vec_receiver.size() < num) {
        CNetReceiver* receiver = new (std::nothrow) CNetReceiver;
        if (receiver == nullptr) break;
        receiver->start();
        try {
            g_vec_receiver.push_back(receiver);
        } catch (...) {
            delete receiver;  // stops it
            break;
        }
    }
}

void CMessageLayer::StopEngine() {
    qrn::DMutexGuard engine(&g_engine_mtx);
    if (g_engine_holds == 0) return;
    __atomic_store_n(&g_engine_holds, g_engine_holds - 1, __ATOMIC_RELEASE);
    if (g_engine_holds > 0) return;
    for (CNetReceiver* receiver : g_vec_receiver) {
        receiver->stop();
        delete receiver;
    }
    g_vec_receiver.clear();
    {
        qrn::DMutexGuard list(&g_vec_mtx);
        g_tpo_vec.clear();
    }
    ITPObject::Cleanup();
}

bool EngineReceiversRunning() {
    qrn::DMutexGuard engine(&g_engine_mtx);
    if (g_engine_holds == 0 || g_vec_receiver.empty()) return false;
    for (CNetReceiver* receiver : g_vec_receiver)
        if (!receiver->isRunning()) return false;
    return true;
}

void CMessageLayer::SendUserData(uint32 layerId, void* userData) {
    qrn::DMutexGuard queue(&g_ud_mtx);
    try {
        g_ud_vec.push_back(UserDataInfo{layerId, userData});
    } catch (...) {
        // Out of memory: the entry is dropped like one for a missing layer.
    }
}

int CNetReceiver::run() {
    if (m_count <= 0) {
        qrn::DMutexGuard list(&g_vec_mtx);
        m_count = (int)g_tpo_vec.size();
    }
    deliverUserData();

    g_thread_mtx.Lock();
    ITPObject* object = nullptr;
    {
        qrn::DMutexGuard list(&g_vec_mtx);
        if (!g_tpo_vec.empty()) {
            object = g_tpo_vec.front();
            g_tpo_vec.pop_front();
        }
    }
    if (object == nullptr) {
        g_thread_mtx.Unlock();
        QB_OS::sleep(kIdleSleepMs);
        return 0;
    }

    int result = object->Poll();  // every callback of its layers runs in here

    bool idle = false;
    {
        qrn::DMutexGuard list(&g_vec_mtx);
        try {
            if (result == 0)
                g_tpo_vec.push_front(object);
            else
                g_tpo_vec.push_back(object);
        } catch (...) {
            // Out of memory: the object drops out of the poll list.
        }
    }
    if (result != 0) idle = --m_count <= 0;
    g_thread_mtx.Unlock();
    if (idle) QB_OS::sleep(kIdleSleepMs);
    return 0;
}
