#!/usr/bin/env python3
# A hostile joiner: connects to HOST PORT and does one bad thing, then reads
# until the host closes. Exit 0 when the host closed within the time given.
import socket, sys, time

host, port, case = sys.argv[1], int(sys.argv[2]), sys.argv[3]
s = socket.create_connection((host, port), timeout=10)
s.settimeout(20)
hello = b"hello 1.5.1 1 424242 2 - hostile\n"
try:
    if case == "garbage":
        s.sendall(b"\x17GARBAGE\n")
    elif case == "long":
        chunk = b"a" * (1 << 20)
        for _ in range(100):  # 100 MB, unless the host closes first
            s.sendall(chunk)
    elif case == "nul":
        s.sendall(b"hello 1.5.1 1 424242 2 - ho\0stile\n")
    elif case == "utf8":
        s.sendall(b"hello 1.5.1 1 424242 2 - ho\xc3\x28\n")
    elif case == "flood":
        s.sendall(b"ping 1\n" * 100000)
    elif case == "order":
        s.sendall(b"move 111\n")
    elif case == "slow":
        for b in hello:  # a byte a second: the hello never completes in time
            s.sendall(bytes([b]))
            time.sleep(1)
    elif case == "occupied":
        s.sendall(hello)
        seen = b""
        while b"move " not in seen:  # the host's first move
            seen += s.recv(4096)
        cell = seen.split(b"move ")[1][:3]
        s.sendall(b"move " + cell + b"\n")
except (BrokenPipeError, ConnectionResetError):
    pass
try:
    while s.recv(65536):
        pass
except (ConnectionResetError, socket.timeout):
    pass
