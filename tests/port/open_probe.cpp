// A second process that tries to open a port with the serial component: exit status 0 when
// it got the port, 1 when it was refused, 2 on wrong use. The optional second argument is the
// directory of the lock files.
#include "port/zcomm.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    if (argc == 3) dz::serial::posix::defaultSys().setLockDirectory(argv[2]);
    dz::serial::ZComm comm;
    comm.setPort(argv[1]);
    const int opened = comm.OpenConnection();
    comm.CloseConnection();
    return opened != 0 && comm.Connected() == 0 ? 0 : 1;
}
