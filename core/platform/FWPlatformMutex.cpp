#include "platform/FWPlatformMutex.h"

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

namespace CoreFW {

// The part that lives in the shared object. The holds are counted by each
// process (Local) rather than by a recursive pthread mutex, so a thread that
// does not hold the mutex is told so without touching it.
//
// Which processes have a name open is kept by the kernel, not counted in the
// object: each holds a read lock on the object's first byte through its own
// open file description, which goes with the process however it ends. The
// last to close finds no other lock and removes the name. Opening and
// closing are serialised by an flock on the object.
struct FWPlatformMutex::Region {
  pthread_mutex_t mutex;
};

// One process's view of one mutex, shared by all its handles on that name.
struct FWPlatformMutex::Local {
  Region* region;
  int fd;                             // -1 for the unnamed, process-local kind
  bool counted;                       // this process holds its presence lock
  unsigned int handles;               // handles of this process on the name
  std::atomic<std::uint64_t> holder;  // token of the holding thread here, 0 if none
  unsigned int depth;                 // holds of the holder; touched by it only
  std::string systemName;
};

namespace {

const std::size_t kMaxSystemNameLength = 250;

// A token per thread, never given twice within a process. It means nothing
// outside the process: the holder is recorded per process, and a forked
// child's records are cleared, so a child that inherits its parent's token
// is still no holder.
std::uint64_t CurrentThreadToken() {
  static std::atomic<std::uint64_t> next(1);
  thread_local std::uint64_t token = next.fetch_add(1, std::memory_order_relaxed);
  return token;
}

bool InitMutex(pthread_mutex_t* mutex, bool shared) {
  pthread_mutexattr_t attr;
  if (pthread_mutexattr_init(&attr) != 0) return false;
  bool ok = true;
  if (shared) {
    ok = pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED) == 0 &&
         pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0;
  }
  ok = ok && pthread_mutex_init(mutex, &attr) == 0;
  pthread_mutexattr_destroy(&attr);
  return ok;
}

std::mutex& OpenMappingsLock() {
  static std::mutex lock;
  return lock;
}

// Takes the lock on the first byte, without waiting, for this open file
// description.
bool SetPresence(int fd, short type) {
  struct flock lock = {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 1;
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

void RegisterForkHandlers(void (*prepare)(), void (*parent)(), void (*child)()) {
  static std::once_flag once;
  std::call_once(once, [&] { pthread_atfork(prepare, parent, child); });
}

}  // namespace

FWPlatformMutex::LocalMap& FWPlatformMutex::OpenMappings() {
  static LocalMap* mappings = new LocalMap();
  return *mappings;
}

// Fork: no thread opens or closes a name meanwhile; the child holds none of
// the named mutexes and takes its own presence lock on each object, through
// an open file description of its own (locks on the inherited one are the
// parent's).
void FWPlatformMutex::ForkPrepare() { OpenMappingsLock().lock(); }

void FWPlatformMutex::ForkParent() { OpenMappingsLock().unlock(); }

void FWPlatformMutex::ForkChild() {
  for (LocalMap::iterator it = OpenMappings().begin(); it != OpenMappings().end(); ++it) {
    Local* local = it->second;
    local->holder.store(0, std::memory_order_relaxed);
    local->depth = 0;
    if (local->counted) local->counted = CountChild(local);
  }
  OpenMappingsLock().unlock();
}

// Opens the object again and marks this process present; false when it
// cannot, and the child then never removes the name.
bool FWPlatformMutex::CountChild(Local* local) {
  int fd = shm_open(local->systemName.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return false;
  struct stat inherited;
  struct stat reopened;
  bool same = fstat(local->fd, &inherited) == 0 && fstat(fd, &reopened) == 0 && inherited.st_dev == reopened.st_dev &&
              inherited.st_ino == reopened.st_ino;
  if (!same || flock(fd, LOCK_EX) != 0) {
    close(fd);
    return false;
  }
  bool present = fstat(fd, &reopened) == 0 && reopened.st_nlink > 0 && SetPresence(fd, F_RDLCK);
  flock(fd, LOCK_UN);
  if (!present) {
    close(fd);
    return false;
  }
  close(local->fd);
  local->fd = fd;
  return true;
}

std::string FWPlatformMutex::SystemName(const std::string& name) {
  if (name.empty()) return "";
  // Every byte outside a small safe set is escaped, so no name can hold a
  // path separator or otherwise steer where the object lives.
  std::string out = "/orbelin-mutex-";
  static const char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

FWPlatformMutex::FWPlatformMutex(Local* local) : m_pLocal(local) {}

FWPlatformMutex* FWPlatformMutex::Create(const std::string& name, unsigned long& error) {
  error = ERROR_CODE_INVALID_HANDLE;
  if (name.empty()) {
    Region* region = new (std::nothrow) Region();
    Local* local = region == NULL ? NULL : new (std::nothrow) Local();
    FWPlatformMutex* mutex = local == NULL ? NULL : new (std::nothrow) FWPlatformMutex(local);
    if (mutex == NULL || !InitMutex(&region->mutex, false)) {
      delete mutex;
      delete local;
      delete region;
      return NULL;
    }
    local->region = region;
    local->fd = -1;
    local->counted = false;
    local->handles = 1;
    local->holder.store(0);
    local->depth = 0;
    error = ERROR_CODE_SUCCESS;
    return mutex;
  }
  std::string systemName = SystemName(name);
  if (systemName.size() > kMaxSystemNameLength) return NULL;
  RegisterForkHandlers(&ForkPrepare, &ForkParent, &ForkChild);
  std::lock_guard<std::mutex> guard(OpenMappingsLock());
  LocalMap::iterator open = OpenMappings().find(systemName);
  if (open != OpenMappings().end()) {
    FWPlatformMutex* mutex = new (std::nothrow) FWPlatformMutex(open->second);
    if (mutex == NULL) return NULL;
    ++open->second->handles;
    error = ERROR_CODE_ALREADY_EXISTS;
    return mutex;
  }
  Local* local = OpenNamed(systemName, error);
  if (local == NULL) return NULL;
  FWPlatformMutex* mutex = new (std::nothrow) FWPlatformMutex(local);
  bool recorded = false;
  if (mutex != NULL) {
    try {
      OpenMappings()[systemName] = local;
      recorded = true;
    } catch (const std::bad_alloc&) {
    }
  }
  if (!recorded) {
    delete mutex;
    CloseNamed(local);
    error = ERROR_CODE_INVALID_HANDLE;
    return NULL;
  }
  return mutex;
}

FWPlatformMutex::Local* FWPlatformMutex::OpenNamed(const std::string& systemName, unsigned long& error) {
  // A handle that raced with the last close of the same name finds its object
  // unlinked and starts over with a fresh one.
  for (int attempt = 0; attempt < 16; ++attempt) {
    int fd = shm_open(systemName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return NULL;
    if (flock(fd, LOCK_EX) != 0) {
      close(fd);
      return NULL;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_uid != geteuid()) {
      flock(fd, LOCK_UN);
      close(fd);
      return NULL;
    }
    if (st.st_nlink == 0) {
      flock(fd, LOCK_UN);
      close(fd);
      continue;
    }
    bool existed = st.st_size >= static_cast<off_t>(sizeof(Region));
    if (!existed && ftruncate(fd, sizeof(Region)) != 0) {
      flock(fd, LOCK_UN);
      close(fd);
      return NULL;
    }
    void* mem = mmap(NULL, sizeof(Region), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    Local* local = NULL;
    if (mem != MAP_FAILED) {
      Region* region = static_cast<Region*>(mem);
      bool ready = true;
      if (!existed) ready = InitMutex(&region->mutex, true);
      ready = ready && SetPresence(fd, F_RDLCK);
      if (ready) local = new (std::nothrow) Local();
      if (local != NULL) {
        try {
          local->systemName = systemName;
        } catch (const std::bad_alloc&) {
          delete local;
          local = NULL;
        }
      }
      if (local != NULL) {
        local->region = region;
        local->fd = fd;
        local->counted = true;
        local->handles = 1;
        local->holder.store(0);
        local->depth = 0;
      } else {
        munmap(mem, sizeof(Region));
      }
    }
    if (local == NULL) {
      if (!existed) shm_unlink(systemName.c_str());
      flock(fd, LOCK_UN);
      close(fd);
      return NULL;
    }
    flock(fd, LOCK_UN);
    error = existed ? ERROR_CODE_ALREADY_EXISTS : ERROR_CODE_SUCCESS;
    return local;
  }
  return NULL;
}

void FWPlatformMutex::CloseNamed(Local* local) {
  if (local->counted) {
    flock(local->fd, LOCK_EX);
    // Only a process that is alone with the name gets the write lock.
    if (SetPresence(local->fd, F_WRLCK)) shm_unlink(local->systemName.c_str());
    flock(local->fd, LOCK_UN);
  }
  munmap(local->region, sizeof(Region));
  close(local->fd);
  delete local;
}

FWPlatformMutex::~FWPlatformMutex() {
  if (m_pLocal->fd < 0) {
    pthread_mutex_destroy(&m_pLocal->region->mutex);
    delete m_pLocal->region;
    delete m_pLocal;
    return;
  }
  std::lock_guard<std::mutex> guard(OpenMappingsLock());
  if (--m_pLocal->handles > 0) return;
  OpenMappings().erase(m_pLocal->systemName);
  CloseNamed(m_pLocal);
}

bool FWPlatformMutex::Wait() {
  std::uint64_t self = CurrentThreadToken();
  if (m_pLocal->holder.load(std::memory_order_relaxed) == self) {
    ++m_pLocal->depth;
    return true;
  }
  int rc = pthread_mutex_lock(&m_pLocal->region->mutex);
  if (rc != 0 && rc != EOWNERDEAD) return false;
  // A holder that died leaves the mutex to this thread, reported as false.
  if (rc == EOWNERDEAD) pthread_mutex_consistent(&m_pLocal->region->mutex);
  m_pLocal->holder.store(self, std::memory_order_relaxed);
  m_pLocal->depth = 1;
  return rc == 0;
}

bool FWPlatformMutex::Release() {
  if (m_pLocal->holder.load(std::memory_order_relaxed) != CurrentThreadToken()) return false;
  if (--m_pLocal->depth > 0) return true;
  m_pLocal->holder.store(0, std::memory_order_relaxed);
  pthread_mutex_unlock(&m_pLocal->region->mutex);
  return true;
}

}  // namespace CoreFW
