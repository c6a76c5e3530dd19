// A FAT drive for a test: a small image made with mkfs.vfat and mounted through FUSE (fusefat) on a folder
// of the test's, unmounted when the drive goes. Where FUSE is absent the drive says why and is not mounted.
#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

class FatDrive {
public:
    // Mounts a fresh image beside `folder` on `folder` (made first).
    explicit FatDrive(const std::filesystem::path& folder) : folder_(folder)
    {
        absent_ = FuseAbsent();
        if (!absent_.empty()) return;
        std::filesystem::create_directories(folder);
        image_ = folder.string() + ".img";
        std::string mkfs = Tool("mkfs.vfat"), fusefat = Tool("fusefat");
        if (mkfs.empty() || fusefat.empty()) {
            failed_ = "mkfs.vfat or fusefat is not installed (tools/install-deps.sh installs them)";
            return;
        }
        if (truncate(image_.c_str(), 0) != 0) {
            int fd = open(image_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (fd >= 0) close(fd);
        }
        if (truncate(image_.c_str(), 32 << 20) != 0 || Run({mkfs, "-n", "VEXA", image_}) != 0) {
            failed_ = "mkfs.vfat could not make " + image_;
            return;
        }
        if (Run({fusefat, "-o", "rw+", image_, folder.string()}) != 0) {
            failed_ = "fusefat could not mount " + image_;
            return;
        }
        mounted_ = true;
    }
    ~FatDrive()
    {
        // A file still open there (a lock a game holds) keeps the drive busy: it is let go lazily then.
        if (mounted_ && Run({Tool("fusermount"), "-u", folder_.string()}) != 0)
            Run({Tool("fusermount"), "-uz", folder_.string()});
        if (!image_.empty()) unlink(image_.c_str());
    }
    FatDrive(const FatDrive&) = delete;
    FatDrive& operator=(const FatDrive&) = delete;

    // Why no drive can be mounted here (FUSE is absent), or the empty text.
    static std::string FuseAbsent()
    {
        int fuse = open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (fuse < 0) return "no FUSE here (/dev/fuse cannot be opened)";
        close(fuse);
        return "";
    }

    bool Mounted() const { return mounted_; }
    // Why the drive is not there: FUSE is absent (skip), or the tools failed (a fault of the machine's set-up).
    const std::string& Absent() const { return absent_; }
    const std::string& Failed() const { return failed_; }

private:
    static std::string Tool(const char* name)
    {
        for (const char* folder : {"/usr/bin", "/usr/sbin", "/bin", "/sbin", "/usr/local/bin", "/usr/local/sbin"}) {
            std::string path = std::string(folder) + "/" + name;
            if (access(path.c_str(), X_OK) == 0) return path;
        }
        return "";
    }
    // Runs the command with its output dropped; its exit code.
    static int Run(const std::vector<std::string>& command)
    {
        if (command.empty() || command[0].empty()) return -1;
        pid_t child = fork();
        if (child == 0) {
            int null = open("/dev/null", O_RDWR | O_CLOEXEC);
            dup2(null, 1);
            dup2(null, 2);
            std::vector<char*> argv;
            for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path folder_;
    std::string image_, absent_, failed_;
    bool mounted_ = false;
};
