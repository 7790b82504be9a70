// SPDX-License-Identifier: Apache-2.0
// Loads the library at run time in a child process with DROM_TRACE set, sends it the thread
// notifications, lets the process end, and checks that the trace file holds exactly the
// attach line and then the detach line.
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "attach_probe: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main() {
  char path[] = "/tmp/quor-trace-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) return Fail("cannot make a temporary file");
  close(fd);

  pid_t child = fork();
  if (child == 0) {
    setenv("DROM_TRACE", path, 1);
    void* lib = dlopen(QUOR_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) _exit(10);
    using Entry = int (*)(void*, unsigned long, void*);
    auto entry = reinterpret_cast<Entry>(dlsym(lib, "QuorDllMain"));
    if (entry == nullptr) _exit(11);
    if (entry(nullptr, 2, nullptr) != 1 || entry(nullptr, 3, nullptr) != 1) _exit(12);
    std::exit(0);  // process detach runs in the library's destructor
  }
  int status = 0;
  waitpid(child, &status, 0);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::remove(path);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return Fail("child failed with status " + std::to_string(WEXITSTATUS(status)));
  const std::string expected = "QUOR.DLL Initializing!\nQUOR.DLL Terminating!\n";
  if (text.str() != expected) return Fail("trace file holds [" + text.str() + "]");
  return 0;
}
