# A whole run of a program as a user starts it, for add_test:
#   cmake -DCOMMAND=prog;arg;... -DEXIT=0 [-DSTDOUT_LINE=text] [-DSTDOUT_MATCH=regex] [-DSTDERR_MATCH=regex]
#         [-DOUTPUT_FILE=path] [-DINPUT_FILE=path] -P expect_run.cmake
# Fails unless the program exits with EXIT, prints exactly the one line STDOUT_LINE (when given) or stdout matching
# STDOUT_MATCH, and nothing on stderr, or stderr matching STDERR_MATCH. OUTPUT_FILE sends stdout there instead
# (/dev/full makes writing fail); INPUT_FILE is read as stdin.
set(input)
if(DEFINED INPUT_FILE)
  set(input INPUT_FILE "${INPUT_FILE}")
endif()
if(DEFINED OUTPUT_FILE)
  execute_process(COMMAND ${COMMAND} RESULT_VARIABLE rc ${input} OUTPUT_FILE "${OUTPUT_FILE}" ERROR_VARIABLE err)
  set(out "")
else()
  execute_process(COMMAND ${COMMAND} RESULT_VARIABLE rc ${input} OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(NOT rc STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit status '${rc}', expected ${EXIT}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED STDOUT_LINE AND NOT out STREQUAL "${STDOUT_LINE}\n")
  message(FATAL_ERROR "stdout is '${out}', expected the line '${STDOUT_LINE}'")
endif()
if(DEFINED STDOUT_MATCH AND NOT out MATCHES "${STDOUT_MATCH}")
  message(FATAL_ERROR "stdout '${out}' does not match '${STDOUT_MATCH}'")
endif()
if(DEFINED STDERR_MATCH)
  if(NOT err MATCHES "${STDERR_MATCH}")
    message(FATAL_ERROR "stderr '${err}' does not match '${STDERR_MATCH}'")
  endif()
elseif(NOT err STREQUAL "")
  message(FATAL_ERROR "unexpected stderr: ${err}")
endif()
