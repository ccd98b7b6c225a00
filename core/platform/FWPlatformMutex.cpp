#include "platform/FWPlatformMutex.h"

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <new>

namespace CoreFW {

struct FWPlatformMutex::Region {
  pthread_mutex_t mutex;
  unsigned int references;  // handles open on a named mutex, guarded by flock
};

namespace {

const std::size_t kMaxSystemNameLength = 250;

bool InitMutex(pthread_mutex_t* mutex, bool shared) {
  pthread_mutexattr_t attr;
  if (pthread_mutexattr_init(&attr) != 0) return false;
  bool ok = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE) == 0;
  if (ok && shared) {
    ok = pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED) == 0 &&
         pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0;
  }
  ok = ok && pthread_mutex_init(mutex, &attr) == 0;
  pthread_mutexattr_destroy(&attr);
  return ok;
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
  return OpenNamed(systemName, error);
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
    if (mem == MAP_FAILED) {
      if (!existed) shm_unlink(systemName.c_str());
      flock(fd, LOCK_UN);
      close(fd);
      return NULL;
    }
    Region* region = static_cast<Region*>(mem);
    if (!existed) {
      region->references = 0;
      if (!InitMutex(&region->mutex, true)) {
        munmap(mem, sizeof(Region));
        shm_unlink(systemName.c_str());
        flock(fd, LOCK_UN);
        close(fd);
        return NULL;
      }
    }
    FWPlatformMutex* mutex = new (std::nothrow) FWPlatformMutex(region, fd, systemName);
    if (mutex == NULL) {
      if (!existed) shm_unlink(systemName.c_str());
      munmap(mem, sizeof(Region));
      flock(fd, LOCK_UN);
      close(fd);
      return NULL;
    }
    ++region->references;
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
  flock(m_fd, LOCK_EX);
  if (--m_pRegion->references == 0) shm_unlink(m_strSystemName.c_str());
  flock(m_fd, LOCK_UN);
  munmap(m_pRegion, sizeof(Region));
  close(m_fd);
}

bool FWPlatformMutex::Wait() {
  int rc = pthread_mutex_lock(&m_pRegion->mutex);
  if (rc == 0) return true;
  if (rc == EOWNERDEAD) pthread_mutex_consistent(&m_pRegion->mutex);
  return false;
}

bool FWPlatformMutex::Release() { return pthread_mutex_unlock(&m_pRegion->mutex) == 0; }

}  // namespace CoreFW
