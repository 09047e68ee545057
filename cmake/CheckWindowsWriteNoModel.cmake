# Run by CTest: fails when window code (the files below src/<library>/ui/ and src/apps/)
# writes the session's model itself instead of calling a setter of SessionModel, which
# announces the change. A write is an assignment, an increment or a mutating call (fill,
# clear, ...) on a field of the model reached by name (`.Portrait.`, `->Windows.`), or on a
# member reached through an alias: a non-const reference or pointer that the file or its
# header declares to a part of the model (PortraitState, WindowState, ...), or to a record or
# table (PartRecord, StampTable, ...) that its declaration binds to the model, or a function
# they declare that returns such a reference. Handing the model to a procedure of a model
# library stays allowed.
#   ROOT  the folder holding src/
cmake_minimum_required(VERSION 3.25)

set(model_fields "Portrait|History|Document|Settings|Windows|Documents|Palette|FileTypes|FileIO")
set(part_types "PortraitState|HistoryRing|DocumentState|Options|WindowState|DocumentWindows|PaletteInputs"
               "|FileTypeTables|FileIOState")
string(JOIN "" part_types ${part_types})
set(record_types "PartTable|PartRecord|LayerTable|StampTable|StampRecord")
set(name "[A-Za-z_][A-Za-z_0-9]*")
# A member or an element below what is named: .a, ->a, [i] (brackets read as <lb> and <rb>).
# The regular expressions below take 10 groups at most.
set(step "((\\.|->)${name}|<lb>[^=]*<rb>)")
set(assigned " *(=[^=]|=$|\\+=|-=|\\*=|/=|%=|\\|=|&=|\\^=|<<=|>>=|\\+\\+|--)")
set(mutated "(\\.|->)(fill|clear|swap|assign|append|prepend|push_back|emplace_back|insert|erase|resize|remove|replace)\\(")

# The characters that read_lines spells out, for showing a line as it is.
set("character_<lb>" "[")
set("character_<rb>" "]")
set("character_<sc>" ";")
set("character_<bs>" "\\")

# The lines of `file`, one list element a line: what a list would read as a separator, an
# escape or a nesting is spelled out first.
function(read_lines file out)
  file(READ ${file} content)
  string(REPLACE "\\" "<bs>" content "${content}")
  string(REPLACE ";" "<sc>" content "${content}")
  string(REPLACE "[" "<lb>" content "${content}")
  string(REPLACE "]" "<rb>" content "${content}")
  string(REPLACE "\n" ";" content "${content}")
  set(${out} "${content}" PARENT_SCOPE)
endfunction()

# The names that `lines` declare as non-const references or pointers to `types`, and in
# `<out>_references` the references among them; with a `bound` expression only those whose
# initialiser matches it.
function(declared_aliases lines types bound out)
  set(aliases)
  set(references)
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "(const +)?([A-Za-z_0-9]+::)?(${types}) *[&*] *${name}" hits "${line}")
    foreach(hit IN LISTS hits)
      if(NOT hit MATCHES "^const " AND hit MATCHES "([&*]) *(${name})$")
        set(kind ${CMAKE_MATCH_1})
        set(alias ${CMAKE_MATCH_2})
        if(bound STREQUAL "" OR line MATCHES "${alias} *=.*(${bound})")
          list(APPEND aliases ${alias})
          if(kind STREQUAL "&")
            list(APPEND references ${alias})
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} ${aliases} PARENT_SCOPE)
  set(${out}_references ${references} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files ${ROOT}/src/*.cpp ${ROOT}/src/*.h)
list(FILTER files INCLUDE REGEX "/src/([^/]+/ui|apps)/")
if(NOT files)
  message(FATAL_ERROR "No window code found below ${ROOT}/src")
endif()

set(found)
foreach(file IN LISTS files)
  read_lines(${file} lines)
  # A header declares the members its source file may write through.
  set(declaring "${lines}")
  get_filename_component(dir ${file} DIRECTORY)
  get_filename_component(stem ${file} NAME_WE)
  if(NOT file MATCHES "\\.h$" AND EXISTS ${dir}/${stem}.h)
    read_lines(${dir}/${stem}.h header)
    list(APPEND declaring "${header}")
  endif()
  declared_aliases("${declaring}" "${part_types}" "" aliases)
  set(bound "(\\.|->)(${model_fields})")
  if(aliases)
    list(JOIN aliases "|" names)
    string(APPEND bound "|(^|[^A-Za-z_0-9])(${names})(\\.|->|<lb>)")
  endif()
  # Functions handing out a part or a record of the model: `Type& Class::Name(`.
  set(accessors)
  foreach(line IN LISTS declaring)
    if(NOT line MATCHES "const +([A-Za-z_0-9]+::)?(${part_types}|${record_types}) *&" AND
       line MATCHES "(^|[^a-z_])(${part_types}|${record_types}) *& *(${name}::)?(${name})\\(")
      list(APPEND accessors ${CMAKE_MATCH_4})
    endif()
  endforeach()
  if(accessors)
    list(JOIN accessors "|" names)
    string(APPEND bound "|(^|[^A-Za-z_0-9.>])(${names})\\(")
  endif()
  declared_aliases("${declaring}" "${record_types}" "${bound}" records)
  list(APPEND aliases ${records})
  list(APPEND aliases_references ${records_references})

  set(writes "(\\.|->)(${model_fields})${step}*${assigned}" "(\\.|->)(${model_fields})${step}*${mutated}")
  if(aliases)
    list(REMOVE_DUPLICATES aliases)
    list(JOIN aliases "|" names)
    # Through a pointer only a member can be written: the pointer itself is not the model.
    set(through "(^|[^A-Za-z_0-9.>])(${names})${step}${step}*")
    list(APPEND writes "${through}${assigned}" "${through}${mutated}")
  endif()
  if(aliases_references)
    list(REMOVE_DUPLICATES aliases_references)
    list(JOIN aliases_references "|" names)
    # A reference is written as a whole too; its declaration is no write.
    list(APPEND writes "(^ *|[^A-Za-z_0-9.>&* ] *)(${names})${assigned}")
  endif()
  if(accessors)
    list(JOIN accessors "|" names)
    set(returned "(^|[^A-Za-z_0-9.>])(${names})\\([^()]*\\)${step}*")
    list(APPEND writes "${returned}${assigned}" "${returned}${mutated}")
  endif()
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^ *//")
      continue()
    endif()
    foreach(write IN LISTS writes)
      if(line MATCHES "${write}")
        file(RELATIVE_PATH shown ${ROOT} ${file})
        string(STRIP "${line}" text)
        foreach(placeholder <lb> <rb> <sc> <bs>)
          string(REPLACE ${placeholder} "${character_${placeholder}}" text "${text}")
        endforeach()
        string(APPEND found "\n${shown}:${number}: ${text}")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "Window code writes the session's model; call a SessionModel setter instead:${found}")
endif()
list(LENGTH files count)
message(STATUS "${count} files of window code write no field of the session's model")
