// Starts a program, polls the X server every 2 ms until a top-level window
// whose title contains the given text is mapped, and prints the time taken
// and the program's peak memory once it has settled.
//   startup_probe <title-substring> <program> [args...]
// Output: "<ms to mapped> <peak KiB>"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

static double NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static bool FindMapped(Display* d, Window w, const char* title) {
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    bool match = std::strstr(name, title) != nullptr;
    XFree(name);
    if (match) {
      XWindowAttributes a;
      if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return true;
    }
  }
  Window root, parent, *kids = nullptr;
  unsigned n = 0;
  if (!XQueryTree(d, w, &root, &parent, &kids, &n)) return false;
  bool found = false;
  for (unsigned i = 0; i < n && !found; ++i) found = FindMapped(d, kids[i], title);
  if (kids) XFree(kids);
  return found;
}

static long PeakKiB(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s title program [args]\n", argv[0]);
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  double t0 = NowMs();
  pid_t pid = fork();
  if (pid == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  double mapped = -1;
  while (NowMs() - t0 < 20000) {
    if (FindMapped(d, DefaultRootWindow(d), argv[1])) {
      mapped = NowMs() - t0;
      break;
    }
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    usleep(2000);
  }
  usleep(1000 * 1000);  // let it settle, then read its peak memory
  long peak = PeakKiB(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(d);
  std::printf("%.1f %ld\n", mapped, peak);
  return mapped < 0 ? 1 : 0;
}
