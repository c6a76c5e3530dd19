"""ctest's list of a build folder's tests, asked for without touching the folder's own run.

Any ctest run, a listing too, writes its log to Testing/Temporary/LastTest.log under the folder it starts in,
which would replace the log of the run that is going on there (a check that lists the tests runs during it).
The listing starts instead in a folder of its own whose one test list takes in the build folder's.
"""
import os
import subprocess
import tempfile


def run_listing(ctest, build, *arguments):
    """ctest ARGUMENTS over BUILD's tests, from a folder of its own: the finished process, output as text."""
    with tempfile.TemporaryDirectory(prefix="vexa-ctest-listing-") as folder:
        with open(os.path.join(folder, "CTestTestfile.cmake"), "w", encoding="utf-8") as tests:
            tests.write('subdirs("%s")\n' % os.path.abspath(build).replace("\\", "/").replace('"', '\\"'))
        return subprocess.run([ctest, *arguments], cwd=folder, capture_output=True, text=True)
