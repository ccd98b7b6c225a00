#include "platform/FWPlatformMutex.h"

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <new>

namespace CoreFW {

// The holds are counted here rather than by a recursive pthread mutex, so a
// thread that does not hold the mutex is told so without touching it.
struct FWPlatformMutex::Region {
  pthread_mutex_t mutex;
  std::atomic<pid_t> owner;  // kernel thread ID of the holder, 0 when free
  unsigned int depth;        // holds of the owner; touched by the owner only
  unsigned int references;   // processes with the name open, guarded by flock
};

namespace {

const std::size_t kMaxSystemNameLength = 250;

pid_t CurrentThreadID() {
  static thread_local pid_t id = static_cast<pid_t>(syscall(SYS_gettid));
  return id;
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

// One mapping per name and process: every handle of this process on a name
// shares it, so the mutex has one address here.
struct OpenMapping {
  void* region;
  int fd;
  unsigned int handles;
};

std::mutex& OpenMappingsLock() {
  static std::mutex lock;
  return lock;
}

std::map<std::string, OpenMapping>& OpenMappings() {
  static std::map<std::string, OpenMapping>* mappings = new std::map<std::string, OpenMapping>();
  return *mappings;
}

}  // namespace

std::string FWPlatformMutex::SystemName(const std::string& name) {
  if (name.empty()) return "";
  // Every byte outside a small safe set is escaped, so no name can hold a
  // path separator or otherwise steer where the object lives.
  std::string out = "/orbelin-mutex-";
  static const char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '_' || c == '-';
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

FWPlatformMutex::FWPlatformMutex(Region* region, int fd, const std::string& systemName)
    : m_pRegion(region), m_fd(fd), m_strSystemName(systemName) {}

FWPlatformMutex* FWPlatformMutex::Create(const std::string& name, unsigned long& error) {
  error = ERROR_CODE_INVALID_HANDLE;
  if (name.empty()) {
    Region* region = new (std::nothrow) Region();
    if (region == NULL) return NULL;
    region->owner.store(0);
    region->depth = 0;
    region->references = 1;
    if (!InitMutex(&region->mutex, false)) {
      delete region;
      return NULL;
    }
    FWPlatformMutex* mutex = new (std::nothrow) FWPlatformMutex(region, -1, "");
    if (mutex == NULL) {
      pthread_mutex_destroy(&region->mutex);
      delete region;
      return NULL;
    }
    error = ERROR_CODE_SUCCESS;
    return mutex;
  }
  std::string systemName = SystemName(name);
  if (systemName.size() > kMaxSystemNameLength) return NULL;
  std::lock_guard<std::mutex> guard(OpenMappingsLock());
  std::map<std::string, OpenMapping>::iterator open = OpenMappings().find(systemName);
  if (open != OpenMappings().end()) {
    FWPlatformMutex* mutex =
        new (std::nothrow) FWPlatformMutex(static_cast<Region*>(open->second.region), open->second.fd, systemName);
    if (mutex == NULL) return NULL;
    ++open->second.handles;
    error = ERROR_CODE_ALREADY_EXISTS;
    return mutex;
  }
  FWPlatformMutex* mutex = OpenNamed(systemName, error);
  if (mutex != NULL) OpenMappings()[systemName] = OpenMapping{mutex->m_pRegion, mutex->m_fd, 1};
  return mutex;
}

FWPlatformMutex* FWPlatformMutex::OpenNamed(const std::string& systemName, unsigned long& error) {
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
    FWPlatformMutex* mutex = NULL;
    if (mem != MAP_FAILED) {
      Region* region = static_cast<Region*>(mem);
      bool ready = true;
      if (!existed) {
        new (&region->owner) std::atomic<pid_t>(0);
        region->depth = 0;
        region->references = 0;
        ready = InitMutex(&region->mutex, true);
      }
      if (ready) mutex = new (std::nothrow) FWPlatformMutex(region, fd, systemName);
      if (mutex != NULL) {
        ++region->references;
      } else {
        munmap(mem, sizeof(Region));
      }
    }
    if (mutex == NULL) {
      if (!existed) shm_unlink(systemName.c_str());
      flock(fd, LOCK_UN);
      close(fd);
      return NULL;
    }
    flock(fd, LOCK_UN);
    error = existed ? ERROR_CODE_ALREADY_EXISTS : ERROR_CODE_SUCCESS;
    return mutex;
  }
  return NULL;
}

FWPlatformMutex::~FWPlatformMutex() {
  if (m_fd < 0) {
    pthread_mutex_destroy(&m_pRegion->mutex);
    delete m_pRegion;
    return;
  }
  std::lock_guard<std::mutex> guard(OpenMappingsLock());
  std::map<std::string, OpenMapping>::iterator open = OpenMappings().find(m_strSystemName);
  if (open != OpenMappings().end() && --open->second.handles > 0) return;
  if (open != OpenMappings().end()) OpenMappings().erase(open);
  flock(m_fd, LOCK_EX);
  if (--m_pRegion->references == 0) shm_unlink(m_strSystemName.c_str());
  flock(m_fd, LOCK_UN);
  munmap(m_pRegion, sizeof(Region));
  close(m_fd);
}

bool FWPlatformMutex::Wait() {
  pid_t self = CurrentThreadID();
  if (m_pRegion->owner.load(std::memory_order_relaxed) == self) {
    ++m_pRegion->depth;
    return true;
  }
  int rc = pthread_mutex_lock(&m_pRegion->mutex);
  if (rc != 0 && rc != EOWNERDEAD) return false;
  // A holder that died leaves the mutex to this thread, reported as false.
  if (rc == EOWNERDEAD) pthread_mutex_consistent(&m_pRegion->mutex);
  m_pRegion->owner.store(self, std::memory_order_relaxed);
  m_pRegion->depth = 1;
  return rc == 0;
}

bool FWPlatformMutex::Release() {
  if (m_pRegion->owner.load(std::memory_order_relaxed) != CurrentThreadID()) return false;
  if (--m_pRegion->depth > 0) return true;
  m_pRegion->owner.store(0, std::memory_order_relaxed);
  pthread_mutex_unlock(&m_pRegion->mutex);
  return true;
}

}  // namespace CoreFW
