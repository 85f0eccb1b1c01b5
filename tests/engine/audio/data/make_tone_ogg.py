#!/usr/bin/env python3
# Writes tone.ogg, the Ogg Vorbis test sound: 0.25 s of a 440 Hz sine at half scale, mono, 22050 Hz.
# Encodes through the system's libvorbisenc with ctypes (no Python packages needed):
#   python3 tests/engine/audio/data/make_tone_ogg.py tests/engine/audio/data/tone.ogg
import ctypes
import math
import sys

ogg = ctypes.CDLL("libogg.so.0")
vorbis = ctypes.CDLL("libvorbis.so.0")
enc = ctypes.CDLL("libvorbisenc.so.2")


class OggPacket(ctypes.Structure):
    _fields_ = [("packet", ctypes.c_void_p), ("bytes", ctypes.c_long), ("b_o_s", ctypes.c_long),
                ("e_o_s", ctypes.c_long), ("granulepos", ctypes.c_int64), ("packetno", ctypes.c_int64)]


class OggPage(ctypes.Structure):
    _fields_ = [("header", ctypes.POINTER(ctypes.c_ubyte)), ("header_len", ctypes.c_long),
                ("body", ctypes.POINTER(ctypes.c_ubyte)), ("body_len", ctypes.c_long)]


def opaque():
    # Room for libvorbis/libogg state structs we never look inside.
    return ctypes.create_string_buffer(1 << 16)


RATE, SECONDS, HZ, AMPLITUDE = 22050, 0.25, 440.0, 0.5
info, comment, dsp, block, stream = opaque(), opaque(), opaque(), opaque(), opaque()
vorbis.vorbis_info_init(info)
assert enc.vorbis_encode_init_vbr(info, 1, RATE, ctypes.c_float(0.1)) == 0
vorbis.vorbis_comment_init(comment)
vorbis.vorbis_analysis_init(dsp, info)
vorbis.vorbis_block_init(dsp, block)
ogg.ogg_stream_init(stream, 1234)

out = bytearray()
page = OggPage()


def take_page():
    out.extend(ctypes.string_at(page.header, page.header_len))
    out.extend(ctypes.string_at(page.body, page.body_len))


headers = [OggPacket(), OggPacket(), OggPacket()]
vorbis.vorbis_analysis_headerout(dsp, comment, *[ctypes.byref(h) for h in headers])
for h in headers:
    ogg.ogg_stream_packetin(stream, ctypes.byref(h))
while ogg.ogg_stream_flush(stream, ctypes.byref(page)):
    take_page()


def encode_ready_blocks():
    packet = OggPacket()
    while vorbis.vorbis_analysis_blockout(dsp, block) == 1:
        vorbis.vorbis_analysis(block, None)
        vorbis.vorbis_bitrate_addblock(block)
        while vorbis.vorbis_bitrate_flushpacket(dsp, ctypes.byref(packet)):
            ogg.ogg_stream_packetin(stream, ctypes.byref(packet))
            while ogg.ogg_stream_pageout(stream, ctypes.byref(page)):
                take_page()


vorbis.vorbis_analysis_buffer.restype = ctypes.POINTER(ctypes.POINTER(ctypes.c_float))
frames = int(RATE * SECONDS)
buffer = vorbis.vorbis_analysis_buffer(dsp, frames)
for i in range(frames):
    buffer[0][i] = AMPLITUDE * math.sin(2 * math.pi * HZ * i / RATE)
vorbis.vorbis_analysis_wrote(dsp, frames)
encode_ready_blocks()
vorbis.vorbis_analysis_wrote(dsp, 0)
encode_ready_blocks()
while ogg.ogg_stream_flush(stream, ctypes.byref(page)):
    take_page()

with open(sys.argv[1], "wb") as f:
    f.write(bytes(out))
