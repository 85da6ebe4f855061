"""A plain SMTP server for the mail tests: AUTH LOGIN for one user and password, every
received message saved to a folder. Usage: smtp_test_server.py FOLDER USER PASSWORD [ADDRESS [CERT KEY]]
With CERT and KEY the server offers STARTTLS and refuses mail and logins without it.
Writes FOLDER/port once it listens; runs until killed."""
import json
import os
import socket
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

folder, user, password = sys.argv[1], sys.argv[2].encode(), sys.argv[3].encode()
address = sys.argv[4] if len(sys.argv) > 4 else "127.0.0.1"
tls = None
if len(sys.argv) > 6:
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(sys.argv[5], sys.argv[6])


def log_auth(line):
    with open(os.path.join(folder, "auth.log"), "a") as f:
        f.write(line + "\n")


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = auth_data.login == user and auth_data.password == password
    log_auth("%s %s %s" % (mechanism, auth_data.login.decode(), "ok" if ok else "refused"))
    return AuthResult(success=ok, handled=False)  # False: the server answers 535


class Handler:
    count = 0

    async def handle_DATA(self, server, session, envelope):
        Handler.count += 1
        base = os.path.join(folder, "msg%d" % Handler.count)
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        with open(base + ".json", "w") as f:
            json.dump({"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos,
                       "ehlo": session.host_name,
                       "authenticated": bool(session.authenticated),
                       "tls": session.ssl is not None}, f)
        return "250 OK"


probe = socket.socket()
probe.bind((address, 0))
port = probe.getsockname()[1]
probe.close()
controller = Controller(Handler(), hostname=address, port=port, authenticator=authenticator,
                        auth_require_tls=tls is not None, auth_required=True,
                        tls_context=tls, require_starttls=tls is not None)
controller.start()
with open(os.path.join(folder, "port.tmp"), "w") as f:
    f.write(str(port))
os.rename(os.path.join(folder, "port.tmp"), os.path.join(folder, "port"))
while True:
    time.sleep(3600)
