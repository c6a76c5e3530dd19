"""The project's checks tried on small planted trees: the files written into a fresh folder, the check run on
it, and its exit code and printed lines held to what the test expects."""
import os
import subprocess
import sys
import tempfile


def run_on_tree(check, files, more=lambda root: []):
    """Runs `check` (a Python program) on a folder holding `files` ({path: text}, written as they are, line
    ends included), with the folder and then `more(root)` as its arguments."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w', newline='') as f:
                f.write(text)
        return subprocess.run([sys.executable, check, root] + more(root), capture_output=True, text=True)


def require(run, code, lines, what='', any_order=False):
    """Ends the test with a failure unless the run exited with `code` and printed exactly `lines`."""
    printed = run.stdout.splitlines()
    if any_order:
        printed, lines = sorted(printed), sorted(lines)
    if run.returncode != code or printed != lines:
        print(f'{what + ": " if what else ""}exit {run.returncode}, output:\n{run.stdout}{run.stderr}')
        sys.exit(1)
